#!/usr/bin/env bash
# Tactavo beside a peer metronome (GTick, a Debian package) on a busy machine, as an
# ordinary desktop user runs them: no real-time priority for either, and a parallel
# build of this project running the whole time. Both play at once, each into a null
# sink of its own, recorded from the sinks' monitors; printed per tempo: late beats,
# processor time, resident memory and wake-ups of each program (the times each of its
# threads went to sleep, voluntary_ctxt_switches in /proc/PID/task/TID/status: every
# sleep ends in a wake-up), a beat over all threads and by thread. Before that, without
# the load, what the sound server spends while each plays alone at 100 BPM (a PipeWire
# graph runs as fast as its fastest stream asks, so each program has its own cost there).
#   scripts/bench-peer.sh [seconds per tempo = 300] [seconds alone = 60, 0 to skip]
# TACTAVO_SOUND_SERVER chooses the server as for scripts/sound-server.sh;
# TACTAVO_DISPLAY_RANGE the virtual display's numbers (default "120 140");
# TACTAVO_PEER_LOAD=none leaves the build out, for figures on a quiet machine;
# TACTAVO_PROGRAM runs another build of the program (an older one, to compare with).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
program="${TACTAVO_PROGRAM:-build/app/tactavo}"
scripts/build.sh test
command -v gtick >/dev/null || { [ "$(id -u)" -eq 0 ] || sudo=sudo; ${sudo:-} apt-get install -y -q --no-install-recommends gtick; }

work="$(mktemp -d)"
pids=()
started_x=""
module=""
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$module" ] && pactl unload-module "$module" 2>/dev/null || true
  [ -n "$started_x" ] && kill "$started_x" 2>/dev/null || true
  scripts/sound-server.sh stop || true
  rm -rf "$work"
}
trap cleanup EXIT

source scripts/virtual-display.sh
# shellcheck disable=SC2086 # two numbers
start_virtual_display ${TACTAVO_DISPLAY_RANGE:-120 140}
scripts/sound-server.sh start
eval "$(scripts/sound-server.sh env)"
module="$(pactl load-module module-null-sink sink_name=peer rate=44100)"

# What a desktop grants an ordinary user: no real-time scheduling at all.
no_rt=(prlimit --rtprio=0:0 setpriv --bounding-set=-sys_nice --inh-caps=-sys_nice --)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
server_ticks() {
  local total=0 pid
  for pid in $(scripts/sound-server.sh pids); do total=$((total + $(cpu_ticks "$pid"))); done
  echo "$total"
}
hz="$(getconf CLK_TCK)"
percent() { awk -v a="$1" -v b="$2" -v hz="$hz" -v s="$3" 'BEGIN { printf "%.2f", (b - a) / hz / s * 100 }'; }
# A program's own processor time to the nanosecond, over its threads (the scheduler's
# count; the ticks above only sample it, too coarsely for a program that runs a few
# hundred microseconds a beat).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ t += $1 } END { printf "%d", t }'; }
percent_ns() { awk -v a="$1" -v b="$2" -v s="$3" 'BEGIN { printf "%.3f", (b - a) / 1e9 / s * 100 }'; }
window_of() {
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1)" && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window for $1" >&2
  return 1
}
gtick_home() {
  mkdir -p "$work/home"
  printf 'SoundDevice = <pulseaudio>\nMinBPM = 30\nMaxBPM = 320\nSpeed = %s\nVolume = 100\nMeter = 1\n' "$1" \
    >"$work/home/.gtickrc"
}

alone="${2:-60}"
if [ "$alone" != 0 ] && [ -n "$(scripts/sound-server.sh pids)" ]; then
  s0=$(server_ticks); sleep "$alone"; s1=$(server_ticks)
  echo "sound server, nothing playing: $(percent "$s0" "$s1" "$alone") % of a core"
  gtick_home 100
  for who in Tactavo GTick; do
    if [ "$who" = Tactavo ]; then
      PULSE_SINK=probe "$program" >/dev/null 2>&1 &
    else
      PULSE_SINK=peer HOME="$work/home" gtick >/dev/null 2>&1 &
    fi
    pid=$!
    pids+=("$pid")
    xdotool windowfocus --sync "$(window_of "$pid")" key space
    sleep 2
    s0=$(server_ticks); sleep "$alone"; s1=$(server_ticks)
    echo "sound server, $who alone at 100 BPM: $(percent "$s0" "$s1" "$alone") % of a core"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
fi

# The load: this project built with four jobs, again and again.
if [ "${TACTAVO_PEER_LOAD:-build}" != none ]; then
  ( while :; do
      rm -rf "$work/load"
      cmake -S . -B "$work/load" -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1
      cmake --build "$work/load" -j4 >/dev/null 2>&1 || true
    done ) &
  pids+=($!)
fi

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# One line per thread: its id, its name, the times it has gone to sleep so far.
sleeps() {
  local task
  for task in /proc/"$1"/task/*; do
    printf '%s %s %s\n' "${task##*/}" "$(tr ' ' _ <"$task/comm")" \
      "$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$task/status")"
  done | sort
}
# Wake-ups a beat between two sleeps() of one process: in all, then by thread name
# (threads of one name added up), those that woke at all.
wakeups() {
  join <(echo "$1") <(echo "$2") | awk -v s="$seconds" -v bpm="$3" '
    { by[$2] += $5 - $3; all += $5 - $3 }
    END {
      printf "%.2f a beat (", all / s * 60 / bpm
      sep = ""
      for (n in by) if (by[n] > 0) { printf "%s%s %.2f", sep, n, by[n] / s * 60 / bpm; sep = ", " }
      printf ")"
    }'
}

printf '%-5s %-8s %-28s %-24s %s\n' BPM program "late beats" "processor (% of a core)" "resident memory"
for bpm in 100 320; do
  gtick_home "$bpm"
  PULSE_SINK=probe "${no_rt[@]}" "$program" >/dev/null 2>&1 &
  tactavo=$!
  PULSE_SINK=peer HOME="$work/home" "${no_rt[@]}" gtick >/dev/null 2>&1 &
  peer=$!
  pids+=("$tactavo" "$peer")
  tw="$(window_of "$tactavo")"
  pw="$(window_of "$peer")"
  # Tactavo starts at 100 BPM; doubling twice reaches its top, 320.
  [ "$bpm" = 320 ] && xdotool windowfocus --sync "$tw" key Right key Right
  xdotool windowfocus --sync "$tw" key space
  xdotool windowfocus --sync "$pw" key space
  sleep 2
  parec --device=probe.monitor --format=s16le --rate=44100 --channels=1 --raw >"$work/tactavo.raw" &
  rec1=$!
  parec --device=peer.monitor --format=s16le --rate=44100 --channels=1 --raw >"$work/peer.raw" &
  rec2=$!
  t0=$(cpu_ns "$tactavo"); p0=$(cpu_ns "$peer")
  tw0="$(sleeps "$tactavo")"; pw0="$(sleeps "$peer")"
  sleep "$seconds"
  t1=$(cpu_ns "$tactavo"); p1=$(cpu_ns "$peer")
  tw1="$(sleeps "$tactavo")"; pw1="$(sleeps "$peer")"
  trss=$(rss_kib "$tactavo"); prss=$(rss_kib "$peer")
  kill "$rec1" "$rec2" "$tactavo" "$peer"
  wait "$rec1" "$rec2" "$tactavo" "$peer" 2>/dev/null || true
  for who in tactavo peer; do
    if [ "$who" = tactavo ]; then
      name=Tactavo; c0=$t0; c1=$t1; rss=$trss; w0=$tw0; w1=$tw1
    else
      name=GTick; c0=$p0; c1=$p1; rss=$prss; w0=$pw0; w1=$pw1
    fi
    timing="$(build/bench/bench_click_timing "$work/$who.raw" "$bpm")"
    cpu="$(percent_ns "$c0" "$c1" "$seconds")"
    printf '%-5s %-8s %-28s %-24s %s KiB\n' "$bpm" "$name" "$(echo "$timing" | sed -E 's/^([0-9]+) beats, ([0-9]+) late \(worst ([0-9.]+) ms\).*/\2 of \1 (worst \3 ms)/')" "$cpu" "$rss"
    echo "      $timing"
    echo "      wake-ups: $(wakeups "$w0" "$w1" "$bpm")"
  done
done
