#!/usr/bin/env bash
# Builds NestSweep under AddressSanitizer + UndefinedBehaviorSanitizer and runs
# every test (the phone library's tests in a real JVM among them), builds the phone's library
# (the phone preset) and checks what it exports, then the reward path's ThreadSanitizer test (scripts/test_tsan.sh;
# NESTSWEEP_SKIP_TSAN=1 leaves it out), then each libFuzzer fuzzer for a short run over its
# corpus (the fuzz preset, clang-14; NESTSWEEP_SKIP_FUZZ=1 leaves it out), then the arm64
# cross build's tests and the bot under qemu (scripts/test_arm64.sh; NESTSWEEP_SKIP_ARM64=1
# leaves it out; NESTSWEEP_TEST_ARMHF=1 adds the same for 32-bit ARM) and the libc++ build's
# tests (scripts/test_libcxx.sh; NESTSWEEP_SKIP_LIBCXX=1 leaves it out). Extra arguments go to
# the first ctest (for example -R Bathroom). The web pages (the `web` preset) are built first
# and tested in headless Chromium against the desktop; NESTSWEEP_WEB_TEST=0 leaves them out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
preset=${NESTSWEEP_TEST_PRESET:-asan}
web_test=OFF
if [ "${NESTSWEEP_WEB_TEST:-1}" != 0 ] && [ "$preset" != tsan ]; then
  web_test=ON
  cmake --preset web >/dev/null
  cmake --build --preset web
fi
cmake --preset "$preset" -DNESTSWEEP_WEB_TEST="$web_test" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j"$(nproc)" "$@"
# The phone's library as the phone takes it (release), and what it shows the phone; the same
# library of the sanitizer build ran in the JVM above (ctest -L phone).
if [ "$preset" != tsan ]; then
  cmake --preset phone >/dev/null
  cmake --build --preset phone
  python3 tests/phone/exports_test.py build/phone/game/app/phone/libnestsweep.so >/dev/null
fi
if [ "$preset" != tsan ] && [ "${NESTSWEEP_SKIP_TSAN:-0}" != 1 ]; then
  bash scripts/test_tsan.sh
fi
if [ "$preset" != tsan ] && [ "${NESTSWEEP_SKIP_FUZZ:-0}" != 1 ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz
  ctest --preset fuzz -j"$(nproc)" -L fuzz
fi
if [ "$preset" != tsan ] && [ "${NESTSWEEP_SKIP_ARM64:-0}" != 1 ]; then
  bash scripts/test_arm64.sh
fi
if [ "$preset" != tsan ] && [ "${NESTSWEEP_TEST_ARMHF:-0}" = 1 ]; then
  bash scripts/test_arm64.sh armhf
fi
if [ "$preset" != tsan ] && [ "${NESTSWEEP_SKIP_LIBCXX:-0}" != 1 ]; then
  bash scripts/test_libcxx.sh
fi
