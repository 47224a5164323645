#!/usr/bin/env bash
# Installs every Debian package Kestrune needs to build, run, test and benchmark.
set -euo pipefail
packages=(
  cmake ninja-build pkg-config g++
  libsdl2-dev libglew-dev libopenal-dev libsndfile1-dev libtinyxml2-dev libimgui-dev libstb-dev
  libfreetype-dev libsoil-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xfonts-base libgl1-mesa-dri libglx-mesa0 libgl-dev
  fonts-dejavu-core fonts-gamaliel zenity
  libbox2d-dev sox vorbis-tools xdotool imagemagick time
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
