#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, so that tests which open a real window can
# run side by side (ctest -j) without two servers claiming one display number: Xvfb picks a
# free number itself (-displayfd) and says which once it accepts clients. DISPLAY is set for
# the command; the server goes when the command ends, whatever way it ends. The command's exit
# status is this script's.
#   tests/window/own_display.sh [--screen WxHxD] COMMAND [ARGS...]
# Needs Xvfb (scripts/setup.sh installs it). Exit 125 when no server could be started.
set -euo pipefail

screen=1366x768x24
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--screen WxHxD] COMMAND [ARGS...]" >&2
  exit 2
fi
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "own_display: Xvfb is not installed (scripts/setup.sh installs it)" >&2
  exit 125
fi

number_file=$(mktemp)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -f "$number_file"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
server=$!
# The number arrives once the server accepts clients (well under a second; 20 s on a loaded machine).
for _ in $(seq 1 200); do
  if [ -s "$number_file" ] && grep -q '^[0-9][0-9]*$' "$number_file"; then break; fi
  if ! kill -0 "$server" 2>/dev/null; then break; fi
  sleep 0.1
done
number=$(head -n 1 "$number_file" 2>/dev/null || true)
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
  echo "own_display: Xvfb did not start" >&2
  exit 125
fi
export DISPLAY=":$number"
set +e
"$@"
status=$?
set -e
exit $status
