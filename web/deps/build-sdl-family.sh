#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_ttf (with FreeType) and SDL2_mixer for WebAssembly from
# Debian's own source packages, as static libraries with their headers and CMake package
# files, into a cache folder keyed by the source versions and the emscripten version:
#   $NESTSWEEP_WEB_DEPS_DIR (default ~/.cache/nestsweep/web-deps)/<key>/
# Prints that folder (the CMake prefix of the web build) as the last line of its output.
# A second run with the same versions finds the folder and builds nothing, offline.
#
# The versions are those of the desktop's -dev packages (so the page and the desktop draw
# with the same library code). Sources come through `apt-get source`, which checks them
# against apt's signed index. SDL2_image decodes with its built-in stb_image (PNG saving
# with its built-in miniz), SDL2_mixer with its built-in stb_vorbis and dr_mp3: nothing else
# is needed. No threads (the page is single-threaded).
#
# Usage: web/deps/build-sdl-family.sh [--print-key]
set -euo pipefail

# Bump when the build flags below change: the cached libraries are then built again.
recipe=1

cache_root=${NESTSWEEP_WEB_DEPS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/nestsweep/web-deps}
jobs=${NESTSWEEP_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}
log() { echo "web-deps: $*" >&2; }
fail() { log "$*"; exit 1; }

for tool in emcmake emcc cmake ninja apt-get dpkg-source dpkg-query; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing: run scripts/setup.sh"
done
# Debian's emscripten runs its JavaScript tools with the system's node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# source package  desktop -dev package naming its version
packages=(
  "libsdl2 libsdl2-dev"
  "freetype libfreetype-dev"
  "libsdl2-image libsdl2-image-dev"
  "libsdl2-ttf libsdl2-ttf-dev"
  "libsdl2-mixer libsdl2-mixer-dev"
)

declare -A version
# The machine's own architecture's package: a machine that cross-builds for the phone may have
# the same -dev package for arm64 and armhf too (one version line each).
arch=$(dpkg --print-architecture)
for entry in "${packages[@]}"; do
  read -r source dev <<<"$entry"
  v=$(dpkg-query -W -f='${source:Version}' "$dev:$arch" 2>/dev/null || true)
  [ -n "$v" ] || fail "$dev is not installed (its version picks the $source sources): run scripts/setup.sh"
  version[$source]=$v
done
em_version=$(emcc -dumpversion 2>/dev/null || true)
[ -n "$em_version" ] || fail "emcc does not run (try: NODE_PATH=/usr/share/nodejs emcc -v)"

key="r${recipe}-em${em_version}"
for entry in "${packages[@]}"; do
  read -r source _ <<<"$entry"
  key+="-${source#lib}_${version[$source]}"
done
key=$(printf '%s' "$key" | tr -c 'A-Za-z0-9.+_-' '_')
if [ "${1:-}" = "--print-key" ]; then
  echo "$key"
  exit 0
fi

prefix="$cache_root/$key"
stamp="$prefix/.complete"
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
if ! flock -n 9; then
  log "another build of the web libraries is running; waiting for it"
  flock 9
fi
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

# A folder without its stamp is what an interrupted build left: start it again.
rm -rf "$prefix"
work=$(mktemp -d "$cache_root/.work.XXXXXX")
trap 'rm -rf "$work"' EXIT
started=$(date +%s)
log "building the SDL2 family for WebAssembly into $prefix"

cd "$work"
fetch=()
for entry in "${packages[@]}"; do
  read -r source _ <<<"$entry"
  fetch+=("$source=${version[$source]}")
done
if ! apt-get source -qq "${fetch[@]}" >"$work/fetch.log" 2>&1; then
  cat "$work/fetch.log" >&2
  fail "apt-get source failed: the source index may be missing (scripts/setup.sh adds it)"
fi

source_dir() {  # the unpacked folder of a source package
  local dir
  dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1)
  [ -n "$dir" ] || fail "apt-get source did not unpack $1"
  echo "$dir"
}

# One CMake project, configured for emscripten, built and installed into the prefix.
build() {
  local name=$1 src=$2 begun
  shift 2
  begun=$(date +%s)
  log "$name: configure"
  if ! emcmake cmake -S "$src" -B "$work/build-$name" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DCMAKE_PREFIX_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
      "$@" >"$work/$name-configure.log" 2>&1; then
    tail -n 40 "$work/$name-configure.log" >&2
    fail "$name: configure failed (log above)"
  fi
  log "$name: build"
  if ! cmake --build "$work/build-$name" -j "$jobs" >"$work/$name-build.log" 2>&1 ||
     ! cmake --install "$work/build-$name" >>"$work/$name-build.log" 2>&1; then
    tail -n 40 "$work/$name-build.log" >&2
    fail "$name: build failed (log above)"
  fi
  log "$name: done in $(( $(date +%s) - begun )) s"
}

# Runs the named build functions side by side (their configure steps are long, and one
# process each) and fails when any of them failed.
build_together() {
  local pids=() step pid failed=0
  for step in "$@"; do
    "$step" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
  [ "$failed" = 0 ] || fail "a library of the SDL2 family did not build (log above)"
}

sdl2_src=$(source_dir libsdl2)
freetype_src=$(source_dir freetype)
image_src=$(source_dir libsdl2-image)
ttf_src=$(source_dir libsdl2-ttf)
mixer_src=$(source_dir libsdl2-mixer)

build_sdl2() {
  build sdl2 "$sdl2_src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}
build_freetype() {
  build freetype "$freetype_src" -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
}
build_image() {
  build sdl2-image "$image_src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG_SAVE=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
}
build_ttf() {
  build sdl2-ttf "$ttf_src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
}
build_mixer() {
  build sdl2-mixer "$mixer_src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
}

# SDL2 and FreeType first (the others find them in the prefix), then the three SDL libraries.
build_together build_sdl2 build_freetype
build_together build_image build_ttf build_mixer

{
  echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) in $(( $(date +%s) - started )) s"
  for entry in "${packages[@]}"; do
    read -r source _ <<<"$entry"
    echo "$source ${version[$source]}"
  done
  echo "emscripten $em_version"
} >"$stamp"
log "done in $(( $(date +%s) - started )) s"
echo "$prefix"
