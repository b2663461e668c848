#!/usr/bin/env bash
# The phone toolchain's compiler and C++ library on this machine: builds the libcxx preset
# (clang-14 with libc++, warnings as errors; everything that builds with the SDL backend, the
# JNI library and its JVM test included, GoogleTest compiled from its sources with libc++; no
# benchmarks, whose installed library is built for libstdc++) and runs every one of its tests.
# Then, when the asan build is there (scripts/test.sh builds it first), plays one monkey seed
# in both and compares what they covered: a seed must play the same run whichever compiler
# built the game (clang and GCC evaluate a call's arguments in different orders, and two
# random draws in one call's arguments would send the two builds different ways), so that a
# seed that fails in CI fails the same way on the phone's toolchain.
# Extra arguments go to ctest. scripts/test.sh runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset libcxx >/dev/null
cmake --build --preset libcxx
ctest --preset libcxx -j"$(nproc)" "$@"

gcc_build=build/asan/game/nestsweep
if [ ! -x "$gcc_build" ]; then
  echo "libcxx: no asan build ($gcc_build), so the monkey's seed is not compared with GCC's"
  exit 0
fi
seed=1 events=3000
coverage() {  # the monkey's report without its wall time
  { ASAN_OPTIONS=detect_leaks=0 "$1" --headless --monkey "$seed" --events "$events" --replay /dev/null 2>/dev/null ||
      true; } | sed -E 's/, [0-9.]+ s wall//'
}
clang_run=$(coverage build/libcxx/game/nestsweep)
gcc_run=$(coverage "$gcc_build")
if [ "$clang_run" != "$gcc_run" ]; then
  echo "libcxx: monkey seed $seed ($events events) played differently with clang and libc++ than with GCC:" >&2
  diff <(echo "$gcc_run") <(echo "$clang_run") >&2 || true
  exit 1
fi
echo "libcxx: monkey seed $seed ($events events) plays the same run with clang and libc++ as with GCC"
