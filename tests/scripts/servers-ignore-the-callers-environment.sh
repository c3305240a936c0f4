#!/usr/bin/env bash
# The test servers of scripts/sound-server.sh start, and answer on their own sockets,
# whatever sound-server variables the caller's desktop left set: a PulseAudio runtime
# folder that holds a running daemon's PID (PulseAudio then refuses with "Daemon already
# running"), a socket that is in use, a PipeWire remote and runtime folder of its own.
# Starts daemons of the tests' own, so only with TACTAVO_TEST_SERVERS=1 (scripts/test.sh).
# Usage: servers-ignore-the-callers-environment.sh <source folder>
set -euo pipefail
source=$1
if [ "${TACTAVO_TEST_SERVERS:-}" != 1 ]; then
  echo "servers-ignore-the-callers-environment.sh: Skipped"
  echo "[  SKIPPED ] needs TACTAVO_TEST_SERVERS=1 to start sound servers of the tests' own: scripts/test.sh sets it"
  exit 0
fi
desktop=$(mktemp -d)
busy=""
cleanup() {
  for server in pulseaudio pipewire; do
    TACTAVO_SOUND_SERVER=$server TACTAVO_SOUND_DIR="$desktop/test" "$source/scripts/sound-server.sh" down || true
  done
  [ -z "$busy" ] || kill "$busy" 2>/dev/null || true
  rm -rf "$desktop"
}
trap cleanup EXIT
mkdir -p "$desktop/pulse" "$desktop/pipewire"
sleep 600 &
busy=$!
echo "$busy" >"$desktop/pulse/pid"
python3 -c 'import socket, sys, time; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(); time.sleep(600)' \
  "$desktop/pulse/native" &
listener=$!
failures=0
for server in pulseaudio pipewire; do
  if ! env PULSE_RUNTIME_PATH="$desktop/pulse" PULSE_SERVER="unix:$desktop/pulse/native" \
    PULSE_STATE_PATH="$desktop/pulse" PIPEWIRE_RUNTIME_DIR="$desktop/pipewire" PIPEWIRE_REMOTE=desktop-0 \
    XDG_RUNTIME_DIR="$desktop" TACTAVO_SOUND_SERVER=$server TACTAVO_SOUND_DIR="$desktop/test" \
    "$source/scripts/sound-server.sh" start; then
    echo "FAIL: the $server server did not start beside the desktop's variables"
    failures=$((failures + 1))
    continue
  fi
  # What the tests then get from `env` reaches that server, and it has the probe sink.
  sinks=$(env PULSE_RUNTIME_PATH="$desktop/pulse" PIPEWIRE_REMOTE=desktop-0 bash -c \
    "eval \"\$(TACTAVO_SOUND_SERVER=$server TACTAVO_SOUND_DIR='$desktop/test' '$source/scripts/sound-server.sh' env)\" && pactl list short sinks")
  grep -qw probe <<<"$sinks" || { echo "FAIL: the $server server has no probe sink: $sinks"; failures=$((failures + 1)); }
  TACTAVO_SOUND_SERVER=$server TACTAVO_SOUND_DIR="$desktop/test" "$source/scripts/sound-server.sh" stop
done
kill "$listener" 2>/dev/null || true
[ "$failures" -eq 0 ] || exit 1
echo "both servers started and answered beside the desktop's variables"
