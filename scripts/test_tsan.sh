#!/usr/bin/env bash
# Builds the tsan preset (g++ -fsanitize=thread: the engine, the ad bridge and one test program)
# and runs its test: the rewarded-ad callbacks called from several foreign threads while the
# main thread steps the engine and swaps scenes (tests/tsan/). A separate build because
# ThreadSanitizer cannot share a program with AddressSanitizer. scripts/test.sh runs it too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan "$@"
