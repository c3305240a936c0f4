#!/usr/bin/env bash
# Installs, from Debian's archive, whatever Tactavo needs that this machine lacks.
# Usage: scripts/deps.sh build|run|test   (each set includes the ones before it)
#        scripts/deps.sh fuzz                (build, and clang with libFuzzer and llvm-cov)
set -euo pipefail

build=(cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev qt6-svg-dev libasound2-dev libpulse-dev libxcb1-dev
  libgtest-dev fonts-dejavu-core fontconfig fonttools dpkg-dev file)
run=(libqt6widgets6 qt6-wayland libasound2 libasound2-plugins libpulse0)
test=(clang-format xvfb xauth xdotool pulseaudio pulseaudio-utils pipewire pipewire-bin pipewire-pulse wireplumber sox
  x11-utils imagemagick openbox weston desktop-file-utils appstream)
fuzz=(clang libclang-rt-14-dev llvm-14)

want=("${build[@]}")
case "${1:-build}" in
  build) ;;
  run) want+=("${run[@]}") ;;
  test) want+=("${run[@]}" "${test[@]}") ;;
  fuzz) want+=("${fuzz[@]}") ;;
  *) echo "usage: $0 build|run|test|fuzz" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
