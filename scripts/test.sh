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

if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 110); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  started_x=$!
  export DISPLAY="$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

if [ -x scripts/sound-server.sh ]; then
  scripts/sound-server.sh start
  eval "$(scripts/sound-server.sh env)"
fi

ctest --test-dir build --output-on-failure -j2 "$@"
