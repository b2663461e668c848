# Cross builds with Debian's cross compilers (g++-<triplet>) against the libraries that
# multiarch installs for that architecture (/usr/lib/<triplet>, /usr/include/<triplet>), run
# on the build machine through qemu's user-mode emulator. Included by one small file per
# architecture, which sets NESTSWEEP_CROSS_TRIPLET, NESTSWEEP_CROSS_PROCESSOR and
# NESTSWEEP_CROSS_QEMU first. Knows nothing of the project: the presets choose what is built.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${NESTSWEEP_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${NESTSWEEP_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${NESTSWEEP_CROSS_TRIPLET}-g++)
# Debian's cross compilers already search the multiarch folders of their architecture, and
# CMake finds package files there once it has read the library architecture off the compiler.
set(CMAKE_LIBRARY_ARCHITECTURE ${NESTSWEEP_CROSS_TRIPLET})
# Programs (python3, lame, sox, the asset generator) are the build machine's own.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# The compiler's own sysroot holds the C and C++ runtime the programs were linked against: the
# emulator takes its loader from there (-L) and puts its libraries ahead of multiarch's copies
# (which may be a later Debian revision of the same libraries), so loader and C library match.
set(nestsweep_cross_sysroot /usr/${NESTSWEEP_CROSS_TRIPLET})
find_program(NESTSWEEP_CROSS_QEMU_PROGRAM ${NESTSWEEP_CROSS_QEMU})
if(NESTSWEEP_CROSS_QEMU_PROGRAM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NESTSWEEP_CROSS_QEMU_PROGRAM} -L ${nestsweep_cross_sysroot}
      -E LD_LIBRARY_PATH=${nestsweep_cross_sysroot}/lib)
endif()
