#!/usr/bin/env bash
# Installs what is missing, builds the program (not its tests) and its Debian package,
# and installs the package, which puts Tactavo in the desktop's menu.
# `apt-get remove tactavo` takes it away again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
rm -f build/tactavo_*.deb
(cd build && cpack -G DEB)
debs=(build/tactavo_*.deb)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "./${debs[0]}"
