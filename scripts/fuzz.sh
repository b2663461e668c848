#!/usr/bin/env bash
# Builds the fuzz preset (clang-14, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs one fuzzer for a long time:
#   scripts/fuzz.sh NAME SECONDS [more libFuzzer flags]   e.g. scripts/fuzz.sh settings 900
#   scripts/fuzz.sh --list                                the fuzzers there are
# Inputs that add coverage collect in build/fuzz/fuzz/work/NAME (kept between runs); a crash,
# hang or memory blow-up stops the run with its input in build/fuzz/fuzz/artifacts/. Fix the
# fault, then copy that input into fuzz/regressions/NAME/ so every test run checks it. To grow
# the committed corpus, minimise first:
#   build/fuzz/fuzz/fuzz_NAME -merge=1 fuzz/corpus/NAME build/fuzz/fuzz/work/NAME
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset fuzz >/dev/null
if [ "${1:-}" = "--list" ]; then
  ls build/fuzz/fuzz/*.flags 2>/dev/null | sed 's|.*/fuzz_||; s|\.flags$||'
  exit 0
fi
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh NAME SECONDS [libFuzzer flags]   (scripts/fuzz.sh --list for the names)" >&2
  exit 2
fi
name=$1
seconds=$2
shift 2
flags_file=build/fuzz/fuzz/fuzz_${name}.flags
if [ ! -f "$flags_file" ]; then
  echo "fuzz: no fuzzer named '$name' (scripts/fuzz.sh --list for the names)" >&2
  exit 2
fi
cmake --build --preset fuzz --target "fuzz_${name}"
read -r -a flags <"$flags_file"
work=build/fuzz/fuzz/work/${name}
mkdir -p "$work" build/fuzz/fuzz/artifacts
# Its seed corpus and its regression folder (git keeps the latter only once it holds a file).
inputs=()
while read -r folder; do
  if [ -d "$folder" ]; then inputs+=("$folder"); fi
done <"build/fuzz/fuzz/fuzz_${name}.inputs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The files the fuzzers write go to one folder (in memory when the machine has /dev/shm), removed
# at the end whatever way the run ends.
scratch_base=/dev/shm
[ -w "$scratch_base" ] || scratch_base=${TMPDIR:-/tmp}
NESTSWEEP_FUZZ_SCRATCH=$(mktemp -d "$scratch_base/nestsweep-fuzz-run-XXXXXX")
export NESTSWEEP_FUZZ_SCRATCH
trap 'rm -rf "$NESTSWEEP_FUZZ_SCRATCH"' EXIT
"build/fuzz/fuzz/fuzz_${name}" "${flags[@]}" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="build/fuzz/fuzz/artifacts/${name}-" "$@" "$work" "${inputs[@]}"
