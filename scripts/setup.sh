#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing NestSweep
# needs. Safe to run again: when everything is there it only checks and exits.
# The arm64 cross build's libraries come through multiarch (the machine learns the arm64
# architecture). Usage: scripts/setup.sh [armhf]: armhf also installs the 32-bit ARM cross
# build's compiler and libraries (scripts/test_arm64.sh armhf), which the tests do not need.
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
  # asset pack generator: drawing, picture quantisation, sound synthesis and encoding, fallback font
  python3 python3-cairo python3-numpy python3-pil libimagequant0 lame sox fonts-dejavu-core
  # the two fonts the game names, shipped in the pack (Arial's metrics; a bold rounded face)
  fonts-liberation2 fonts-comfortaa
  # the JNI bridge and its test in a real JVM
  openjdk-17-jdk-headless
  # screenshots and the game window on a machine without a display (xdotool: mouse input to
  # play the window by hand under Xvfb; libxtst6: the window monkey's X input, through XTEST)
  xvfb xauth xdotool libxtst6 libx11-6
  # fuzzers and the thread sanitizer build
  clang-14 libclang-rt-14-dev
  # the web page: WebAssembly toolchain, SDL2-family sources (apt-get source needs
  # dpkg-dev), the browser test's headless browser
  emscripten dpkg-dev chromium
  # the phone's CPU and C++ library: the arm64 cross compiler, qemu's user-mode emulator that
  # runs its tests, and clang's libc++ for the libcxx build (clang-14 is above)
  g++-aarch64-linux-gnu qemu-user libc++-14-dev libc++abi-14-dev
)

# The libraries the cross builds link, installed for the phone's architecture beside this
# machine's own. On a machine that has this machine's SDL2 set already, apt finds no solution
# for the foreign one unless it is told which JACK library to take (SDL2_mixer's FluidSynth takes
# either of two, and apt does not find by itself the one that serves both architectures).
cross_libraries=(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgtest-dev libjack-jackd2-0)
cross_arches=(arm64)
for extra in "$@"; do
  case "$extra" in
    armhf) cross_arches+=(armhf); packages+=(g++-arm-linux-gnueabihf) ;;
    *) echo "setup: unknown extra architecture '$extra' (known: armhf)" >&2; exit 2 ;;
  esac
done

# Installed for this machine (or for every architecture), or, given name:arch, for that one.
# dpkg-query lists a library once per installed architecture, so a plain "is it installed"
# would also answer yes for a foreign architecture's copy alone.
native_arch=$(dpkg --print-architecture)
installed() {
  local name=${1%%:*} arch=$native_arch found
  [ "$name" = "$1" ] || arch=${1#*:}
  found=$(dpkg-query -W -f='${db:Status-Status} ${Architecture}\n' "$name" 2>/dev/null || true)
  grep -Eq "^installed ($arch|all)\$" <<<"$found"
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
new_arches=()
for arch in "${cross_arches[@]}"; do
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    new_arches+=("$arch")
  fi
  for p in "${cross_libraries[@]}"; do
    installed "$p:$arch" || missing+=("$p:$arch")
  done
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
  for arch in "${new_arches[@]}"; do
    echo "setup: adding the $arch architecture (multiarch) for the cross builds"
    $sudo dpkg --add-architecture "$arch"
  done
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The web build compiles the SDL2 family from Debian's own source packages
# (web/deps/build-sdl-family.sh), so apt needs the source index of this release.
# Without it everything but the web build still works: warn, do not stop.
if ! bash "$(dirname "$0")/setup-deb-src.sh"; then
  echo "setup: no deb-src index: the web build cannot fetch the SDL2 sources (see above)" >&2
fi
