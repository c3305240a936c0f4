#!/usr/bin/env bash
# The sound server the sound tests play into and record from.
#   start  when no PulseAudio-compatible server is reachable, start a PulseAudio daemon
#          with two null sinks: "out", the default that every program plays into, and
#          "probe", which only the sound tests play into and record from, so nothing else
#          that runs at the same time can disturb their recordings. When a server is
#          reachable, load whichever of the two it lacks into it. Idempotent.
#   stop   undo exactly what start did (the daemon by its recorded PID, or the sink
#          module it loaded); nothing else. Starts and stops are counted, so callers that
#          overlap share one server and the last stop takes it down.
#   env    print the export lines that make ALSA's "default", parec and pactl reach that
#          server and play into "out":  eval "$(scripts/sound-server.sh env)"
#          (the sound tests set PULSE_SINK=probe for themselves)
# Works as root with no display and no sound card. State lives in TACTAVO_SOUND_DIR
# (default /tmp/tactavo-sound-<uid>).
set -euo pipefail

state="${TACTAVO_SOUND_DIR:-/tmp/tactavo-sound-$(id -u)}"
pidfile="$state/pulseaudio.pid"
modulefile="$state/module"
usersfile="$state/users"
runtime="$state/run"
sink=out
probe=probe

ours_running() {
  [ -f "$pidfile" ] || return 1
  local pid
  pid="$(cat "$pidfile")"
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = pulseaudio ]
}

# pactl against our daemon, or against whatever the caller's environment reaches.
our_pactl() { XDG_RUNTIME_DIR="$runtime" PULSE_SERVER="unix:$runtime/pulse/native" pactl "$@"; }

# has_sink NAME PACTL...
has_sink() {
  local name=$1
  shift
  "$@" list short sinks 2>/dev/null | awk '{print $2}' | grep -qx "$name"
}

users() { cat "$usersfile" 2>/dev/null || echo 0; }

lock() {
  mkdir -p "$state"
  chmod 700 "$state"
  exec 9>"$state/lock"
  flock 9
}

start() {
  lock
  if ours_running || [ -f "$modulefile" ]; then
    echo $(($(users) + 1)) >"$usersfile"
    return 0
  fi
  rm -f "$pidfile" "$usersfile"
  if pactl info >/dev/null 2>&1; then
    for name in "$sink" "$probe"; do
      if ! has_sink "$name" pactl; then
        pactl load-module module-null-sink "sink_name=$name" rate=44100 >>"$modulefile"
      fi
    done
    [ -f "$modulefile" ] && echo 1 >"$usersfile"
    return 0
  fi

  # Running as root the daemon needs a writable home and runtime directory of its own.
  # Flat volumes, where a stream's volume can move its sink's, are the harder case for
  # a program that must never touch the system's volume: the tests run on them.
  mkdir -p "$runtime" "$state/home/.config/pulse"
  chmod 700 "$runtime" "$state/home"
  echo "flat-volumes = yes" >"$state/home/.config/pulse/daemon.conf"
  HOME="$state/home" XDG_RUNTIME_DIR="$runtime" setsid pulseaudio \
    --daemonize=no --exit-idle-time=-1 -n --realtime=yes --high-priority=yes \
    --disallow-module-loading=no --log-target="file:$state/pulseaudio.log" \
    --load="module-null-sink sink_name=$sink rate=44100" \
    --load="module-null-sink sink_name=$probe rate=44100" \
    --load="module-native-protocol-unix auth-anonymous=1" \
    </dev/null >/dev/null 2>&1 9>&- &
  echo $! >"$pidfile"
  for _ in $(seq 100); do
    if our_pactl info >/dev/null 2>&1 && has_sink "$probe" our_pactl; then
      our_pactl set-default-sink "$sink"
      echo 1 >"$usersfile"
      return 0
    fi
    ours_running || break
    sleep 0.1
  done
  echo "sound-server: the PulseAudio daemon did not come up; see $state/pulseaudio.log" >&2
  take_down
  return 1
}

stop() {
  lock
  local left=$(($(users) - 1))
  if [ "$left" -gt 0 ]; then
    echo "$left" >"$usersfile"
    return 0
  fi
  rm -f "$usersfile"
  take_down
}

take_down() {
  if [ -f "$pidfile" ]; then
    if ours_running; then
      local pid
      pid="$(cat "$pidfile")"
      kill "$pid"
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$pidfile"
    rm -rf "$runtime"
  fi
  if [ -f "$modulefile" ]; then
    while read -r module; do
      pactl unload-module "$module" 2>/dev/null || true
    done <"$modulefile"
    rm -f "$modulefile"
  fi
}

env_lines() {
  if ours_running; then
    echo "export XDG_RUNTIME_DIR='$runtime'"
    echo "export PULSE_SERVER='unix:$runtime/pulse/native'"
  fi
  echo "export PULSE_SINK='$sink'"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  env) env_lines ;;
  *) echo "usage: $0 start|stop|env" >&2; exit 2 ;;
esac
