#!/bin/sh
# ctest's PipeWire for the pipewire.* tests (FIXTURES_SETUP and CLEANUP in
# tests/CMakeLists.txt), a server of scripts/sound-server.sh in the state folder given.
# It starts only where the caller lets ctest start sound servers of its own,
# TACTAVO_TEST_SERVERS=1 (scripts/test.sh sets it): a plain ctest starts no daemon, says
# so in the way a skipped GoogleTest does, and the pipewire.* tests skip for want of it.
# Usage: pipewire-fixture.sh start|down <state folder>
here=$(dirname "$0")
if [ "$1" = start ] && [ "${TACTAVO_TEST_SERVERS:-}" != 1 ]; then
  echo "pipewire-fixture.sh: Skipped"
  echo "[  SKIPPED ] needs TACTAVO_TEST_SERVERS=1 to start a PipeWire of the tests' own:" \
    "scripts/test.sh sets it, with a virtual display and a PulseAudio of their own"
  exit 0
fi
TACTAVO_SOUND_SERVER=pipewire TACTAVO_SOUND_DIR=$2 exec "$here/../scripts/sound-server.sh" "$1"
