#!/usr/bin/env bash
# Builds NestSweep under AddressSanitizer + UndefinedBehaviorSanitizer and runs
# every test, then the reward path's ThreadSanitizer test (scripts/test_tsan.sh;
# NESTSWEEP_SKIP_TSAN=1 leaves it out). Extra arguments go to the first ctest (for
# example -R Bathroom).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
preset=${NESTSWEEP_TEST_PRESET:-asan}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j"$(nproc)" "$@"
if [ "$preset" != tsan ] && [ "${NESTSWEEP_SKIP_TSAN:-0}" != 1 ]; then
  bash scripts/test_tsan.sh
fi
