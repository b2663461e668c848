#!/usr/bin/env bash
# Builds the release preset (and the web page, for its size) and runs every benchmark, printing
# the figures that bench/README.md tabulates, and writes build/release/bench/figures.json: each
# figure as a benchmark printed it ("FIGURE name value" lines) or as measured here (sizes of
# the pack and of the web page on disk). Not part of the tests: nothing here passes or fails on
# time.
#
#   scripts/bench.sh              everything (about 25 minutes on a quiet machine; the window's
#                                 playthrough, drawn by Mesa's software OpenGL, is most of it)
#   BENCH_CPU=3 scripts/bench.sh  the core the frame figures are pinned to (default: the last one)
#   BENCH_ONLY="frame startup" scripts/bench.sh   some of: scale frame before startup window size bot
#   BENCH_WEB=0 scripts/bench.sh  no web build (web_page_bytes is then left out)
#
# The frame figures (scale, frame, before) run on one core (taskset); the machine's load is
# printed at the start and the end, so that a figure can be read against how busy it was.
set -euo pipefail
cd "$(dirname "$0")/.."

only="${BENCH_ONLY:-scale frame before startup window size bot}"
cpu="${BENCH_CPU:-$(($(nproc) - 1))}"
wants() { [[ " $only " == *" $1 "* ]]; }
pin() { if command -v taskset >/dev/null 2>&1; then taskset -c "$cpu" "$@"; else "$@"; fi; }
# The pack names fonts it does not carry: the fallback font's notices are left out.
quiet() { "$@" 2> >(grep -v 'font not found' >&2); }
xwindow() { xvfb-run -a -s "-screen 0 1366x768x24" "$@"; }

bash scripts/setup.sh >/dev/null
cmake --preset release >/dev/null
cmake --build build/release -j4 --target nestsweep engine_bench game_frame_bench window_bench startup_bench

bin=build/release
game="$bin/game/nestsweep"
pack="$bin/assets/pack"
out="$bin/bench"
figures="$out/figures.txt"
mkdir -p "$out"
: >"$figures"
work="$(mktemp -d /tmp/nestsweep-bench.XXXXXX)"
trap 'rm -rf "$work"' EXIT
# Runs a benchmark, shows its output and keeps its FIGURE lines.
record() { "$@" | tee "$work/last.txt"; grep '^FIGURE ' "$work/last.txt" >>"$figures" || true; }

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "== load average at start: $(cut -d' ' -f1-3 /proc/loadavg); frame figures pinned to core $cpu"
echo "FIGURE load_average_at_start $(cut -d' ' -f1 /proc/loadavg)" >>"$figures"

if wants scale; then
    echo "== scale: engine frame (actions stepped) and draw-list build at 1k / 10k / 100k sprites"
    pin "$bin/bench/engine_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
fi

if wants frame; then
    echo "== every frame of a drawn playthrough (software renderer, 1366 x 768, one core) and the plain-SDL yardstick"
    record quiet pin "$bin/bench/game_frame_bench"
fi

if wants before; then
    echo "== the same playthrough with no picture read ahead (the frames before that change)"
    record quiet pin "$bin/bench/game_frame_bench" --without-preload
fi

if wants startup; then
    echo "== start-up: process start to first frame shown (one frame, then exit), warm and cold"
    echo "-- off-screen (the SDL software renderer into memory, no display)"
    record "$bin/bench/startup_bench" --pack "$pack" --figure start_offscreen -- "$PWD/$game" --headless \
        --seconds 0.0167 --screenshot "$work/first.png"
    if command -v xvfb-run >/dev/null 2>&1; then
        echo "-- in a window under a virtual X server (OpenGL: Mesa)"
        record xwindow "$bin/bench/startup_bench" --pack "$pack" --figure start -- "$PWD/$game" --window 1366x768 \
            --seconds 0.0167
    fi
fi

if wants window && command -v xvfb-run >/dev/null 2>&1; then
    echo "== the window (OpenGL on Mesa under Xvfb): resident memory over the bot's playthrough, drawn every frame"
    record quiet xwindow "$bin/bench/window_bench" --playthrough
    echo "== the window: resident memory over 100 scene changes"
    record quiet xwindow "$bin/bench/window_bench" --changes 100
    echo "== the window: the plain-SDL yardstick on its OpenGL renderer, at moments of the playthrough"
    record quiet xwindow "$bin/bench/window_bench" --yardstick
fi

if wants size; then
    echo "== sizes: the asset pack, and the web page with everything it loads"
    echo "FIGURE pack_bytes $(find "$pack" -type f ! -name '.*' -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')" |
        tee -a "$figures"
    if [ "${BENCH_WEB:-1}" != 0 ]; then
        cmake --preset web >/dev/null && cmake --build --preset web >/dev/null
        echo "FIGURE web_page_bytes $(find build/web/web/page -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')" |
            tee -a "$figures"
    fi
fi

if wants bot; then
    echo "== the bot plays all eight rooms headless (nothing decoded): game seconds per wall second, peak resident memory"
    log="$work/autoplay.txt"
    pin /usr/bin/time -v "$game" --headless --autoplay all --settings "$work" >"$log" 2>&1 || true
    grep -E '^(room [0-9] \(|summary)' "$log" || true
    grep -E 'Maximum resident set size' "$log" | sed 's/^\s*/peak /'
    grep -E '^summary' "$log" | sed -E 's/.* ([0-9.]+) s of game time.* ([0-9.]+) s wall.*/\1 \2/' |
        awk '{ if ($2 > 0) printf "bot speed: %.0f game s per wall s (%.1f game s in %.2f wall s)\nFIGURE bot_game_s_per_wall_s %.0f\n", $1 / $2, $1, $2, $1 / $2 }' |
        tee "$work/bot.txt"
    grep '^FIGURE ' "$work/bot.txt" >>"$figures" || true
fi
echo "== load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "FIGURE load_average_at_end $(cut -d' ' -f1 /proc/loadavg)" >>"$figures"

# The record: the figures named in bench/README.md under their own names (the window's start-up
# is "start"), everything else a benchmark printed beside them.
python3 - "$figures" "$out/figures.json" <<'EOF'
import json, sys
figures = {}
for line in open(sys.argv[1]):
    _, name, value = line.split(None, 2)
    value = value.strip()
    figures[name] = True if value == "true" else False if value == "false" else float(value)
# The images agree when they do on both renderers (each benchmark checked every moment it drew).
parts = [figures[k] for k in ("pixels_match_software", "pixels_match_gl") if k in figures]
if parts:
    figures["pixels_match"] = all(parts) and len(parts) == 2
json.dump(dict(sorted(figures.items())), open(sys.argv[2], "w"), indent=2)
print("== figures written to " + sys.argv[2])
EOF
