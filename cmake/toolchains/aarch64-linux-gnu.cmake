# arm64 (aarch64), the CPU of today's phones: Debian's g++-aarch64-linux-gnu, the arm64
# libraries through multiarch, tests under qemu-aarch64.
set(NESTSWEEP_CROSS_TRIPLET aarch64-linux-gnu)
set(NESTSWEEP_CROSS_PROCESSOR aarch64)
set(NESTSWEEP_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
