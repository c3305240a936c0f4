#!/usr/bin/env bash
# The sound server the sound tests play into and record from, with two null sinks at
# 44100 Hz: "out", the default that every program plays into, and "probe", which only
# the sound tests play into and record from, so nothing else that runs at the same time
# can disturb their recordings.
#   start  start the server chosen by TACTAVO_SOUND_SERVER:
#            pulseaudio  (the default) a PulseAudio daemon of our own;
#            pipewire    a PipeWire daemon, WirePlumber and pipewire-pulse of our own,
#                        the graph's quantum forced to 1024 frames (23 ms), a desktop's
#                        usual and the hardest for a program that must stop at once;
#                        TACTAVO_PW_QUANTUM=default leaves it to the streams' latencies
#                        within the daemon's defaults (1024, from 16 to 2048), as a
#                        desktop does, and a number forces that one instead;
#            session     no daemon: load whichever sink is missing into the server the
#                        caller's session already reaches.
#          Idempotent.
#   stop   undo exactly what start did (the daemons by their recorded PIDs, or the sink
#          modules it loaded) and remove the state folder; nothing else. Starts and stops
#          are counted, so callers that overlap share one server and the last stop takes
#          it down.
#   down   take the server down now, whoever else still uses it (one an interrupted run
#          left, or one a single owner such as ctest's fixture starts and stops).
#   listen play what reaches "out" on the caller's own server, to hear a program tried on
#          ours by hand (until interrupted)
#   pids   print the PIDs of the daemons start ran, one a line (none for session), for
#          measuring what the server spends
#   env    print the export lines that make ALSA's "default", parec and pactl reach that
#          server and play into "out":  eval "$(scripts/sound-server.sh env)"
#          (the sound tests set PULSE_SINK=probe for themselves)
# Works as root with no display, no D-Bus session and no sound card. State lives in
# TACTAVO_SOUND_DIR (default /tmp/tactavo-sound-<uid>), with "-pw" appended for PipeWire,
# so that both servers can run side by side.
set -euo pipefail

server="${TACTAVO_SOUND_SERVER:-pulseaudio}"
state="${TACTAVO_SOUND_DIR:-/tmp/tactavo-sound-$(id -u)}"
case "$server" in
  pulseaudio | session) ;;
  pipewire) state="$state-pw" ;;
  *) echo "sound-server: TACTAVO_SOUND_SERVER must be pulseaudio, pipewire or session" >&2; exit 2 ;;
esac
pidfile="$state/pids"
modulefile="$state/module"
usersfile="$state/users"
runtime="$state/run"
sink=out
probe=probe

# running PID [NAME]: the process still runs (one whose parent has gone may linger as a
# zombie where nothing reaps orphans, as in some containers), and is NAME, not another
# program that got the PID since.
running() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
  [[ "${stat##*) }" != Z* ]] && { [ -z "${2:-}" ] || [ "$(cat "/proc/$1/comm" 2>/dev/null)" = "$2" ]; }
}

# Every daemon recorded at start still runs. While "starting", one may not be the daemon
# yet (env and setsid exec it in turn): only its PID counts.
ours_running() {
  [ -s "$pidfile" ] || return 1
  local pid name
  while read -r pid name; do
    if [ "${1:-}" = starting ]; then name=""; fi
    running "$pid" "$name" || return 1
  done <"$pidfile"
}

# The caller's own sound-server variables (a desktop's PULSE_RUNTIME_PATH, PULSE_SERVER,
# PIPEWIRE_RUNTIME_DIR, PIPEWIRE_REMOTE, ...) would lead our daemons and clients to the
# desktop's sockets and state: "env" is handed these to drop them.
unset_callers=()
for name in $(compgen -e); do
  case "$name" in PULSE_* | PIPEWIRE_* | WIREPLUMBER_*) unset_callers+=(-u "$name") ;; esac
done

# on_ours COMMAND...: a sound client against our daemon, or against whatever the
# caller's environment reaches.
on_ours() {
  if [ "$server" = session ]; then
    "$@"
  else
    env "${unset_callers[@]}" XDG_RUNTIME_DIR="$runtime" PULSE_SERVER="unix:$runtime/pulse/native" "$@"
  fi
}

has_sink() { on_ours pactl list short sinks 2>/dev/null | awk '{print $2}' | grep -qx "$1"; }

users() { cat "$usersfile" 2>/dev/null || echo 0; }

# The lock lives in the state folder, which the last stop removes: a caller that waited
# on a lock file since removed takes the lock again on the new one.
lock() {
  while :; do
    mkdir -p "$state"
    chmod 700 "$state"
    exec 9>"$state/lock"
    flock 9
    [ "$state/lock" -ef /dev/fd/9 ] && return 0
  done
}

# daemon NAME ARGS...: runs a daemon of ours in its own session, with a home and runtime
# directory of its own, away from the caller's desktop: no display, no D-Bus session,
# none of the caller's sound-server variables.
daemon() {
  local name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "${unset_callers[@]}" DBUS_SESSION_BUS_ADDRESS=disabled: \
    HOME="$state/home" XDG_CONFIG_HOME="$state/home/.config" XDG_STATE_HOME="$state/home/.local/state" \
    XDG_DATA_HOME="$state/home/.local/share" XDG_CACHE_HOME="$state/home/.cache" \
    XDG_RUNTIME_DIR="$runtime" PIPEWIRE_RUNTIME_DIR="$runtime" \
    setsid "$name" "$@" </dev/null >>"$state/$name.log" 2>&1 9>&- &
  echo "$! $name" >>"$pidfile"
}

# until_up WHAT COMMAND...: waits up to 10 s for COMMAND to succeed while our daemons run.
until_up() {
  local what=$1
  shift
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    ours_running starting || break
    sleep 0.1
  done
  echo "sound-server: $what did not come up; its logs:" >&2
  tail -n 20 "$state"/*.log >&2 || true
  return 1
}

start_pulseaudio() {
  # Flat volumes, where a stream's volume can move its sink's, are the harder case for
  # a program that must never touch the system's volume: the tests run on them.
  echo "flat-volumes = yes" >"$state/home/.config/pulse/daemon.conf"
  daemon pulseaudio --daemonize=no --exit-idle-time=-1 -n --realtime=yes --high-priority=yes \
    --disallow-module-loading=no --log-target=stderr \
    --load="module-native-protocol-unix auth-anonymous=1"
}

start_pipewire() {
  # No device monitors (there is no card, and their device reservation needs D-Bus) and
  # no portal permission store (it needs a D-Bus session).
  mkdir -p "$state/home/.config/wireplumber/main.lua.d" "$state/home/.config/wireplumber/bluetooth.lua.d"
  cat >"$state/home/.config/wireplumber/main.lua.d/51-tactavo-no-devices.lua" <<'EOF'
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
default_access.properties["enable-flatpak-portal"] = false
EOF
  echo "bluez_monitor.enabled = false" >"$state/home/.config/wireplumber/bluetooth.lua.d/51-tactavo-no-devices.lua"
  # parec and the benchmarks' recorder ("bench") record a monitor as on PulseAudio: each
  # sample the mean of the two channels (PipeWire mixes down at -3 dB a channel,
  # PulseAudio at -6 dB), and from the sink they were told, not following the default
  # sink to another (WirePlumber moves a monitor's recorders with the default,
  # PulseAudio does not).
  mkdir -p "$state/home/.config/pipewire/pipewire-pulse.conf.d"
  cat >"$state/home/.config/pipewire/pipewire-pulse.conf.d/51-tactavo-parec.conf" <<'EOF'
pulse.rules = [
  { matches = [ { application.name = "parec" } { application.name = "bench" } ]
    actions = { update-props = { channelmix.normalize = true node.dont-reconnect = true } } }
]
EOF
  daemon pipewire
  until_up "PipeWire" env "${unset_callers[@]}" PIPEWIRE_RUNTIME_DIR="$runtime" pw-cli info 0 || return 1
  # The graph runs at the sinks' rate, so that what a test plays reaches the monitor
  # sample for sample (a resampler changes every sample), in quanta of 1024 frames.
  env "${unset_callers[@]}" PIPEWIRE_RUNTIME_DIR="$runtime" pw-metadata -n settings 0 clock.force-rate 44100 >/dev/null || return 1
  local quantum="${TACTAVO_PW_QUANTUM:-1024}"
  if [ "$quantum" != default ]; then
    env "${unset_callers[@]}" PIPEWIRE_RUNTIME_DIR="$runtime" pw-metadata -n settings 0 clock.force-quantum "$quantum" >/dev/null || return 1
  fi
  daemon wireplumber
  daemon pipewire-pulse
}

start() {
  lock
  if ours_running || [ -f "$modulefile" ]; then
    echo $(($(users) + 1)) >"$usersfile"
    return 0
  fi
  rm -f "$pidfile" "$usersfile"
  if [ "$server" = session ]; then
    for name in "$sink" "$probe"; do
      has_sink "$name" || on_ours pactl load-module module-null-sink "sink_name=$name" rate=44100 >>"$modulefile"
    done
    echo 1 >"$usersfile"
    return 0
  fi

  mkdir -p "$runtime" "$state/home/.config/pulse"
  chmod 700 "$runtime" "$state/home"
  if "start_$server" && until_up "The $server server" on_ours pactl info \
    && on_ours pactl load-module module-null-sink "sink_name=$sink" rate=44100 >/dev/null \
    && on_ours pactl load-module module-null-sink "sink_name=$probe" rate=44100 >/dev/null \
    && until_up "The default sink" default_is_out; then
    echo 1 >"$usersfile"
    return 0
  fi
  take_down
  return 1
}

# PipeWire's pulse server refuses a default until the session manager is up, which
# applies it a moment later.
default_is_out() {
  on_ours pactl info | grep -qx "Default Sink: $sink" || { on_ours pactl set-default-sink "$sink" && false; }
}

stop() {
  lock
  local left=$(($(users) - 1))
  if [ "$left" -gt 0 ]; then
    echo "$left" >"$usersfile"
    return 0
  fi
  take_down
}

take_down() {
  if [ -f "$pidfile" ]; then
    # The last started first: the clients before the daemon they talk to.
    local pid name pids=()
    while read -r pid name; do
      if running "$pid" "$name"; then pids=("$pid $name" "${pids[@]}"); fi
    done <"$pidfile"
    for entry in "${pids[@]}"; do
      read -r pid name <<<"$entry"
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 50); do running "$pid" "$name" || break; sleep 0.1; done
    done
  fi
  if [ -f "$modulefile" ]; then
    while read -r module; do
      on_ours pactl unload-module "$module" 2>/dev/null || true
    done <"$modulefile"
  fi
  rm -rf "$state"
}

env_lines() {
  if ours_running; then
    echo "export XDG_RUNTIME_DIR='$runtime'"
    echo "export PULSE_SERVER='unix:$runtime/pulse/native'"
    if [ "$server" = pipewire ]; then echo "export PIPEWIRE_RUNTIME_DIR='$runtime'"; fi
  fi
  echo "export PULSE_SINK='$sink'"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  down) lock && take_down ;;
  listen) on_ours pactl info >/dev/null && on_ours parec -d "$sink.monitor" --latency-msec=20 | pacat --latency-msec=20 ;;
  env) env_lines ;;
  pids) if ours_running; then awk '{ print $1 }' "$pidfile"; fi ;;
  *) echo "usage: [TACTAVO_SOUND_SERVER=pulseaudio|pipewire|session] $0 start|stop|down|listen|env|pids" >&2; exit 2 ;;
esac
