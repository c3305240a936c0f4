#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display and no
# sound card: it starts a virtual X server and a sound server with a null sink when
# none is there, and stops what it started. With TACTAVO_TEST_BUILD_DIR set it builds
# nothing and runs the tests of that already built folder (scripts/sanitize.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TACTAVO_TEST_BUILD_DIR:-}"
if [ -z "$build_dir" ]; then
  scripts/build.sh test
  build_dir=build
fi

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

ctest --test-dir "$build_dir" --output-on-failure -j2 "$@"
