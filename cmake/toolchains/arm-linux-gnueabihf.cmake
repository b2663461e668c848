# armhf (32-bit ARMv7 with hardware floating point), still in low-end phones: Debian's
# g++-arm-linux-gnueabihf, the armhf libraries through multiarch, tests under qemu-arm.
set(NESTSWEEP_CROSS_TRIPLET arm-linux-gnueabihf)
set(NESTSWEEP_CROSS_PROCESSOR armv7l)
set(NESTSWEEP_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
