#!/usr/bin/env bash
# The game on the phone's CPU: builds the arm64 preset (Debian's g++-aarch64-linux-gnu, -O2,
# against the arm64 SDL2 family that scripts/setup.sh installs through multiarch; no benchmarks,
# no JNI) and runs its engine, bridge, SDL backend and game tests and the fuzz corpus replays
# under qemu-aarch64 (ctest's emulator; the window tests that need Xvfb are left to the native
# builds), then the player bot through every room (`--headless --autoplay all`) under qemu on
# fresh settings, and prints how fast the bot played.
# Usage: scripts/test_arm64.sh [armhf] [ctest arguments...]: armhf does the same for 32-bit ARM
# (g++-arm-linux-gnueabihf, qemu-arm). scripts/test.sh runs it for arm64.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=arm64
if [ "${1:-}" = armhf ]; then
  preset=armhf
  shift
  bash scripts/setup.sh armhf
else
  bash scripts/setup.sh
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j"$(nproc)" "$@"

# The program itself, as a player would start it (the launcher puts the emulator in front).
settings=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$settings" "$log"' EXIT
if ! "build/$preset/emulated/nestsweep" --headless --autoplay all --interstitial-after 0 \
     --settings "$settings" >"$log" 2>&1; then
  cat "$log"
  echo "$preset: the bot did not finish every room under qemu" >&2
  exit 1
fi
summary=$(grep '^summary: ' "$log")
echo "$preset under qemu: $summary"
# "summary: ... 1484.5 s of game time, ... 11.95 s wall"
sed -E 's/.* ([0-9.]+) s of game time.* ([0-9.]+) s wall.*/\1 \2/' <<<"$summary" |
  awk -v preset="$preset" '$2 > 0 { printf "%s under qemu: the bot played %.0f game seconds a wall second\n", preset, $1 / $2 }'
