#!/usr/bin/env bash
# Installs what is missing, checks the sources' layout (scripts/check-format.sh), builds,
# and runs every test. Needs no display and no sound card, and never touches the user's
# own: the tests run on a virtual X server and sound servers of their own (a PulseAudio
# daemon started here, a PipeWire that ctest starts), with a home and XDG folders of
# their own, and everything made for them is removed afterwards; the run fails if the
# tests left a file behind, or if the program stored one. The display and the servers
# are started before the build, so that a machine that cannot run them fails at once.
# With TACTAVO_TEST_BUILD_DIR set it builds nothing and runs the tests of that already
# built folder (scripts/sanitize.sh does). Arguments go to ctest. The run's log stays in
# <build folder>/Testing/Temporary/LastTest.log.
# For debugging, TACTAVO_TEST_SESSION=1 runs them on the session's display and sound
# server instead (the end-to-end tests then move its pointer and click).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TACTAVO_TEST_BUILD_DIR:-}"
session="${TACTAVO_TEST_SESSION:-}"

# A desktop's own sound-server variables (PULSE_RUNTIME_PATH, PULSE_SERVER,
# PIPEWIRE_REMOTE, ...) would lead the tests and their servers to the desktop's.
if [ "$session" != 1 ]; then
  for name in $(compgen -e); do
    case "$name" in PULSE_* | PIPEWIRE_* | WIREPLUMBER_*) unset "$name" ;; esac
  done
fi
[ -n "$build_dir" ] || scripts/deps.sh test
scripts/check-format.sh

# Everything made for the run lives here: the sound servers' state, the tests'
# temporary files, their home and XDG folders, the sound clients' cookie.
work="$(mktemp -d /tmp/tactavo-test.XXXXXX)"
mkdir -p "$work/tmp" "$work/home/.config" "$work/home/.cache" "$work/home/.local/share" "$work/home/.local/state"
started_x=""
cleanup() {
  if [ -n "$started_x" ]; then kill "$started_x" 2>/dev/null || true; fi
  scripts/sound-server.sh stop || true
  scripts/wayland-compositor.sh stop || true
  # The PipeWire of ctest's fixture, had ctest been interrupted before taking it down.
  if [ -n "$build_dir" ] && [ -f "$build_dir/tests/pipewire-fixture-dir" ]; then
    tests/pipewire-fixture.sh down "$(cat "$build_dir/tests/pipewire-fixture-dir")" || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

export TACTAVO_SOUND_DIR="$work/sound"
source scripts/virtual-display.sh
if [ "$session" = 1 ]; then
  export TACTAVO_SOUND_SERVER=session TACTAVO_TEST_DISPLAY="${DISPLAY:-}"
else
  export TACTAVO_SOUND_SERVER=pulseaudio PULSE_COOKIE="$work/pulse-cookie"
  start_virtual_display 90 110
  xdpyinfo >/dev/null 2>&1 || { echo "test.sh: the virtual display (Xvfb) did not start" >&2; exit 1; }
  export TACTAVO_TEST_DISPLAY="$DISPLAY"
fi
scripts/sound-server.sh start
eval "$(scripts/sound-server.sh env)"
# ctest starts a PipeWire of its own for the pipewire.* tests: tried once here first.
TACTAVO_SOUND_SERVER=pipewire TACTAVO_SOUND_DIR="$work/pipewire-check" scripts/sound-server.sh start
TACTAVO_SOUND_SERVER=pipewire TACTAVO_SOUND_DIR="$work/pipewire-check" scripts/sound-server.sh stop
export TACTAVO_TEST_SERVERS=1
# The Wayland variant's compositor; where weston cannot run, those tests skip and say so.
export TACTAVO_WAYLAND_DIR="$work/wayland"
if [ "$session" != 1 ]; then
  scripts/wayland-compositor.sh start || echo "test.sh: no Wayland compositor: the Wayland tests skip" >&2
  eval "$(scripts/wayland-compositor.sh env)"
fi

if [ -z "$build_dir" ]; then
  scripts/build.sh test
  build_dir=build
fi

status=0
TMPDIR="$work/tmp" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
  XDG_DATA_HOME="$work/home/.local/share" XDG_STATE_HOME="$work/home/.local/state" \
  ctest --test-dir "$build_dir" --output-on-failure -j2 "$@" || status=$?

# What the tests left in their temporary folder, and anything of the program's in their
# home: the program stores nothing.
left="$(
  find "$work/tmp" -mindepth 1 -maxdepth 1
  find "$work/home" -iname '*tactavo*'
)"
cleanup
trap - EXIT
if [ -n "$left" ]; then
  echo "test.sh: the tests left behind:" >&2
  echo "$left" >&2
  status=1
fi
echo "test.sh: the run's log is $build_dir/Testing/Temporary/LastTest.log"
exit "$status"
