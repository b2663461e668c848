#!/usr/bin/env bash
# The phone toolchain's compiler and C++ library on this machine: builds the libcxx preset
# (clang-14 with libc++, warnings as errors; everything that builds with the SDL backend, the
# JNI library and its JVM test included, GoogleTest compiled from its sources with libc++; no
# benchmarks, whose installed library is built for libstdc++) and runs every one of its tests.
# Extra arguments go to ctest. scripts/test.sh runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset libcxx >/dev/null
cmake --build --preset libcxx
ctest --preset libcxx -j"$(nproc)" "$@"
