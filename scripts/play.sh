#!/usr/bin/env bash
# Builds NestSweep and starts it. Arguments go to the game (see --help):
#   scripts/play.sh                 a window (needs a display)
#   scripts/play.sh --headless ...  no window, for scripts, the bot and the demo
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target nestsweep
exec build/release/game/nestsweep "$@"
