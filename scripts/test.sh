#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display and no
# sound card: it starts a virtual X server and a sound server with a null sink when
# none is there, and stops what it started.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh test

started_x=""
cleanup() {
  [ -n "$started_x" ] && kill "$started_x" 2>/dev/null || true
  [ -x scripts/sound-server.sh ] && scripts/sound-server.sh stop || true
}
trap cleanup EXIT

source scripts/virtual-display.sh
[ -n "${DISPLAY:-}" ] || start_virtual_display 90 110

if [ -x scripts/sound-server.sh ]; then
  scripts/sound-server.sh start
  eval "$(scripts/sound-server.sh env)"
fi

ctest --test-dir build --output-on-failure -j2 "$@"
