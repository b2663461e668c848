#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing NestSweep
# needs. Safe to run again: when everything is there it only checks and exits.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # tests and benchmarks (strace: the files a cold start must read again)
  libgtest-dev libgmock-dev libbenchmark-dev strace
  # desktop backend
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # pictures decoded a slice a frame (libpng's progressive reader)
  libpng-dev
  # the window's OpenGL renderer under a virtual X server (software rasteriser)
  libgl1-mesa-dri
  # asset pack generator: drawing, sound synthesis and encoding, fallback font
  python3 python3-cairo python3-numpy python3-pil lame sox fonts-dejavu-core
  # the JNI bridge and its test in a real JVM
  openjdk-17-jdk-headless
  # screenshots and the game window on a machine without a display (xdotool: mouse input to
  # play the window by hand under Xvfb)
  xvfb xauth xdotool
  # fuzzers and the thread sanitizer build
  clang-14 libclang-rt-14-dev
  # the web page: WebAssembly toolchain, SDL2-family sources (apt-get source needs
  # dpkg-dev), the browser test's headless browser
  emscripten dpkg-dev chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then sudo="sudo"; fi
can_install() { [ "$(id -u)" -eq 0 ] || [ -n "$sudo" ]; }
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if ! can_install; then
    echo "setup: these packages are missing and this user cannot install them: ${missing[*]}" >&2
    exit 1
  fi
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The web build compiles the SDL2 family from Debian's own source packages
# (web/deps/build-sdl-family.sh), so apt needs the source index of this release.
# Without it everything but the web build still works: warn, do not stop.
if ! bash "$(dirname "$0")/setup-deb-src.sh"; then
  echo "setup: no deb-src index: the web build cannot fetch the SDL2 sources (see above)" >&2
fi
