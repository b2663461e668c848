#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing NestSweep
# needs. Safe to run again: when everything is there it only checks and exits.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # desktop backend
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # the window's OpenGL renderer under a virtual X server (software rasteriser)
  libgl1-mesa-dri
  # asset pack generator: drawing, sound synthesis and encoding, fallback font
  python3 python3-cairo python3-numpy python3-pil lame sox fonts-dejavu-core
  # the JNI bridge and its test in a real JVM
  openjdk-17-jdk-headless
  # screenshots and the game window on a machine without a display
  xvfb xauth
  # synthetic mouse input for playing the window by hand under the virtual X server
  xdotool
  # fuzzers and the thread sanitizer build
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
    echo "setup: these packages are missing and this user cannot install them: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
