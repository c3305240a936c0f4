#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display and no sound
# card, and never touches the user's own: the tests run on a virtual X server and sound
# servers of their own (a PulseAudio daemon started here, a PipeWire that ctest starts),
# and everything made for them is removed afterwards; the run fails if anything is left.
# With TACTAVO_TEST_BUILD_DIR set it builds nothing and runs the tests of that already
# built folder (scripts/sanitize.sh does). Arguments go to ctest.
# For debugging, TACTAVO_TEST_SESSION=1 runs them on the session's display and sound
# server instead (the end-to-end tests then move its pointer and click).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TACTAVO_TEST_BUILD_DIR:-}"
if [ -z "$build_dir" ]; then
  scripts/build.sh test
  build_dir=build
fi

# What the tests could leave in the user's home: names of this program and of the
# tools they run.
leftovers() {
  find "$HOME" -maxdepth 3 \( -iname '*tactavo*' -o -iname 'openbox' -o -iname 'pulse' -o -iname 'pipewire' \
    -o -iname 'wireplumber' \) 2>/dev/null | sort
}
home_before="$(leftovers)"

# Everything made for the run lives here: the sound server's state, the tests'
# temporary files, the sound clients' cookie.
work="$(mktemp -d /tmp/tactavo-test.XXXXXX)"
mkdir "$work/tmp"
started_x=""
cleanup() {
  if [ -n "$started_x" ]; then kill "$started_x" 2>/dev/null || true; fi
  scripts/sound-server.sh stop || true
  scripts/wayland-compositor.sh stop || true
  # The PipeWire of ctest's fixture, had ctest been interrupted before taking it down.
  ctest --test-dir "$build_dir" -R '^pipewire\.server\.down$' >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

export TACTAVO_SOUND_DIR="$work/sound"
source scripts/virtual-display.sh
if [ "${TACTAVO_TEST_SESSION:-}" = 1 ]; then
  export TACTAVO_SOUND_SERVER=session
else
  export TACTAVO_SOUND_SERVER=pulseaudio PULSE_COOKIE="$work/pulse-cookie"
  start_virtual_display 90 110
fi
scripts/sound-server.sh start
eval "$(scripts/sound-server.sh env)"
# The Wayland variant's compositor; where weston cannot run, those tests skip and say so.
export TACTAVO_WAYLAND_DIR="$work/wayland"
if [ "${TACTAVO_TEST_SESSION:-}" != 1 ]; then
  scripts/wayland-compositor.sh start || echo "test.sh: no Wayland compositor: the Wayland tests skip" >&2
  eval "$(scripts/wayland-compositor.sh env)"
fi

status=0
TMPDIR="$work/tmp" ctest --test-dir "$build_dir" --output-on-failure -j2 "$@" || status=$?

left_in_tmp="$(find "$work/tmp" -mindepth 1 -maxdepth 1)"
cleanup
trap - EXIT
left="$(printf '%s\n%s\n' "$left_in_tmp" "$(comm -13 <(echo "$home_before") <(leftovers))" | grep -v '^$' || true)"
if [ -n "$left" ]; then
  echo "test.sh: the tests left behind:" >&2
  echo "$left" >&2
  status=1
fi
exit "$status"
