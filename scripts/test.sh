#!/usr/bin/env bash
# Builds NestSweep under AddressSanitizer + UndefinedBehaviorSanitizer and runs
# every test. Extra arguments go to ctest (for example -R Bathroom).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
preset=${NESTSWEEP_TEST_PRESET:-asan}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j"$(nproc)" "$@"
