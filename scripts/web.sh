#!/usr/bin/env bash
# Builds NestSweep as a web page (the `web` preset: Debian's emscripten, the SDL2 family from
# Debian's source packages, cached in ~/.cache/nestsweep/web-deps) and, with `serve`, serves it
# on this machine for a person to open in a browser; `figures` measures it in headless Chromium.
#   scripts/web.sh              build: build/web/web/page is the page, static files
#   scripts/web.sh serve [PORT] build, then serve it on http://127.0.0.1:PORT/ (default 8080)
#   scripts/web.sh figures      build, then print web/README.md's figures (web/test/page_figures.py)
set -euo pipefail
cd "$(dirname "$0")/.."

command=${1:-build}
case "$command" in
  build|serve|figures) ;;
  -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  *) echo "web: unknown command '$command' (build, serve or figures)" >&2; exit 2 ;;
esac

bash scripts/setup.sh
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cmake --preset web >/dev/null
cmake --build --preset web
page=build/web/web/page
echo "web: the page is in $page ($(du -sh "$page" | cut -f1))"
if [ "$command" = figures ]; then
  # The bot's runs that the figures play come from the desktop program (release build).
  cmake --preset release >/dev/null
  cmake --build --preset release --target nestsweep
  exec /usr/bin/python3 web/test/page_figures.py --page "$page" --build build/release
fi
[ "$command" = serve ] || exit 0

port=${2:-8080}
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "web: '$port' is not a port number" >&2
  exit 2
fi
echo "web: open http://127.0.0.1:$port/ in a browser (Ctrl-C stops the server)"
# Only this machine can reach it: the server listens on the loopback address.
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
