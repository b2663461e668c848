#!/usr/bin/env bash
# Builds the release preset and runs every benchmark, printing the figures that bench/README.md
# tabulates. Not part of the tests: nothing here passes or fails on time.
#
#   scripts/bench.sh            everything (about 15 minutes on a quiet machine)
#   BENCH_CPU=3 scripts/bench.sh  the core the frame figures are pinned to (default: the last one)
#   BENCH_ONLY="frame startup" scripts/bench.sh  some of: scale frame startup memory bot
#
# The frame figures (scale, frame) run on one core (taskset); the machine's load is printed
# first, so that a figure can be read against how busy the machine was.
set -euo pipefail
cd "$(dirname "$0")/.."

only="${BENCH_ONLY:-scale frame startup memory bot}"
cpu="${BENCH_CPU:-$(($(nproc) - 1))}"
wants() { [[ " $only " == *" $1 "* ]]; }
pin() { if command -v taskset >/dev/null 2>&1; then taskset -c "$cpu" "$@"; else "$@"; fi; }

bash scripts/setup.sh >/dev/null
cmake --preset release >/dev/null
cmake --build build/release -j4 --target nestsweep engine_bench game_frame_bench memory_bench startup_bench

bin=build/release
game="$bin/game/nestsweep"
pack="$bin/assets/pack"
settings="$(mktemp -d /tmp/nestsweep-bench.XXXXXX)"
trap 'rm -rf "$settings"' EXIT

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "== load average at start: $(cut -d' ' -f1-3 /proc/loadavg); frame figures pinned to core $cpu"

if wants scale; then
    echo "== 4. scale: engine frame (actions stepped) and draw-list build at 1k / 10k / 100k sprites"
    pin "$bin/bench/engine_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
fi

if wants frame; then
    echo "== 1-3. every screen and room at its busiest: engine frame share, software renderer, raw SDL ratio"
    # (the pack names fonts it does not carry: the fallback font's notices are left out)
    pin "$bin/bench/game_frame_bench" 2> >(grep -v 'font not found' >&2)
fi

if wants startup; then
    echo "== 5. start-up: process start to first frame shown (one frame, then exit)"
    echo "-- off-screen (the SDL software renderer into memory, no display)"
    "$bin/bench/startup_bench" --pack "$pack" -- "$PWD/$game" --headless --seconds 0.0167 \
        --screenshot "$settings/first.png"
    if command -v xvfb-run >/dev/null 2>&1; then
        echo "-- in a window under a virtual X server"
        xvfb-run -a -s "-screen 0 1366x768x24" "$bin/bench/startup_bench" --pack "$pack" -- \
            "$PWD/$game" --window 1366x768 --seconds 0.0167
    fi
fi

if wants memory; then
    echo "== 6. memory: growth over 100 scene changes through the exit popup (drawn every frame)"
    "$bin/bench/memory_bench" --changes 100 2> >(grep -v 'font not found' >&2)
    echo "== 6. memory: the bot plays all eight rooms, drawn"
    "$bin/bench/memory_bench" --playthrough 2> >(grep -v 'font not found' >&2)
fi

if wants memory || wants bot; then
    echo "== 6-7. the bot plays all eight rooms headless (nothing decoded): peak resident memory, game seconds per wall second"
    log="$settings/autoplay.txt"
    pin /usr/bin/time -v "$game" --headless --autoplay all --settings "$settings" >"$log" 2>&1 || true
    grep -E '^(room [0-9] \(|summary)' "$log" || true
    grep -E 'Maximum resident set size' "$log" | sed 's/^\s*/peak /'
    grep -E '^summary' "$log" | sed -E 's/.* ([0-9.]+) s of game time.* ([0-9.]+) s wall.*/\1 \2/' |
        awk '{ if ($2 > 0) printf "bot speed: %.0f game s per wall s (%.1f game s in %.2f wall s)\n", $1 / $2, $1, $2 }'
fi
echo "== load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
