#!/usr/bin/env bash
# A long run of the real program at 320 BPM with tuplet 10, the tempo trainer run
# (320 -> 120 -> 320) between steady stretches, on a virtual display and a null sink of
# the project's sound server. Prints the program's resident memory every minute and,
# for every steady stretch, whether each recorded beat came on time (every beat equal
# to the one before, sample for sample); at the end the off button must end it with 0.
#   scripts/soak.sh [minutes = 60]
# Exits with 1 when a beat was off time, a trainer run left the tempo still, or the
# program died or ended with a code other than 0.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-60}"
scripts/deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTACTAVO_WERROR=ON -DTACTAVO_BENCHMARKS=ON >/dev/null
cmake --build build -j"$(nproc)" --target tactavo bench_beat_period >/dev/null

work="$(mktemp -d)"
pids=()
started_x=""
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$started_x" ] && kill "$started_x" 2>/dev/null || true
  scripts/sound-server.sh stop || true
  rm -rf "$work"
}
trap cleanup EXIT

source scripts/virtual-display.sh
start_virtual_display 171 189
scripts/sound-server.sh start
eval "$(scripts/sound-server.sh env)"

# The panel's controls where the program itself places them (ui/PanelLayout.h).
layout=ui/PanelLayout.h
rect_of() { sed -nE "s/.*QRect $1\{([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)\}.*/\1 \2 \3 \4/p" "$layout"; }
knob_y() { sed -nE 's/.*switchKnobCentreY\[4\] = \{([0-9, ]+)\}.*/\1/p' "$layout" | tr -d ' ' | cut -d, -f"$(($1 + 1))"; }

PULSE_SINK=probe build/app/tactavo >"$work/tactavo.log" 2>&1 &
app=$!
pids+=("$app")
win=""
for _ in $(seq 100); do
  win="$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1)" && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the panel never showed" >&2; exit 1; }

# A left click at panel pixel X Y (the client area lies inside a 1-pixel border).
click_at() {
  local x y
  eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y)=')"
  x=$((X + 1 + $1)); y=$((Y + 1 + $2))
  xdotool mousemove --sync "$x" "$y" click 1
  sleep 0.3
}
click_centre() { local r; read -ra r <<<"$(rect_of "$1")"; click_at $((r[0] + r[2] / 2)) $((r[1] + r[3] / 2)); }
switch_to() { local r; read -ra r <<<"$(rect_of modeSwitch)"; click_at $((r[0] + r[2] / 2)) $((r[1] + $(knob_y "$1"))); }
keys() { xdotool windowfocus --sync "$win" key --delay 120 "$@"; sleep 0.3; }
# Types a value into an LCD counter: its entry box opens on a press, Enter sets it.
enter() { click_centre "$1"; keys $(echo "$2" | sed 's/./& /g') Return; }

rss_line() { awk '/^VmRSS:/ { r = $2 } /^RssAnon:/ { a = $2 } END { print r, a }' "/proc/$app/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
alive() { kill -0 "$app" 2>/dev/null; }

# Resident memory each minute, from the start of the program.
( minute=0
  while kill -0 "$app" 2>/dev/null; do
    read -r rss anon < <(rss_line 2>/dev/null || echo "- -")
    echo "$minute $rss $anon" >>"$work/memory"
    sleep 60
    minute=$((minute + 1))
  done ) &
pids+=($!)

# 100 BPM doubled twice reaches the top, 320; the digit 0 sets tuplet 10.
keys Right Right 0
# The trainer's course, kept by its counters for every later run.
switch_to 2
enter trainerStartCounter 320
enter trainerPeakCounter 120
enter trainerFinalCounter 320
trainer_minutes=$([ "$minutes" -ge 10 ] && echo 2 || echo 1)
enter trainerMinutesCounter "$trainer_minutes"
switch_to 0

# Steady stretches with a trainer run between each two: one run per ten minutes.
runs=$((minutes / 10)); [ "$runs" -ge 1 ] || runs=1
steady=$(((minutes - runs * trainer_minutes) * 60 / (runs + 1)))
[ "$steady" -ge 20 ] || { echo "too short: give at least $((trainer_minutes + 1)) minutes" >&2; exit 2; }
hz="$(getconf CLK_TCK)"
t0=$(cpu_ticks)
begun=$(date +%s)
failed=0
all_beats=0
all_off=0
for stretch in $(seq 0 "$runs"); do
  keys space
  sleep 2
  parec --device=probe.monitor --format=s16le --rate=44100 --channels=1 --raw >"$work/steady.raw" &
  rec=$!
  sleep "$steady"
  kill "$rec"; wait "$rec" 2>/dev/null || true
  alive || { echo "the program died in steady stretch $stretch" >&2; failed=1; break; }
  result="$(build/bench/bench_beat_period "$work/steady.raw" 320)" || {
    failed=1
    cp "$work/steady.raw" "/tmp/soak-stretch-$stretch.raw"
    result="$result (kept in /tmp/soak-stretch-$stretch.raw)"
  }
  echo "steady stretch $stretch, from minute $(( ($(date +%s) - begun - steady) / 60 )): $result"
  beats=$(echo "$result" | sed -nE 's/^([0-9]+) beats.*/\1/p'); all_beats=$((all_beats + ${beats:-0}))
  off=$(echo "$result" | sed -nE 's/.*, ([0-9]+) off time.*/\1/p'); all_off=$((all_off + ${off:-0}))
  [ "$stretch" -lt "$runs" ] || break
  # Auto, then Sound starts the trainer; Space afterwards goes back to Start at T3.
  # Recorded too: beats that do not repeat the one before show the tempo moving.
  switch_to 2
  parec --device=probe.monitor --format=s16le --rate=44100 --channels=1 --raw >"$work/trainer.raw" &
  rec=$!
  click_centre soundButton
  sleep $((trainer_minutes * 60 + 15))
  kill "$rec"; wait "$rec" 2>/dev/null || true
  alive || { echo "the program died in trainer run $stretch" >&2; failed=1; break; }
  moved="$(build/bench/bench_beat_period "$work/trainer.raw" 320 | sed -nE 's/^([0-9]+) beats.*, ([0-9]+) off time.*/\2 of \1/p')" || true
  echo "trainer run $stretch: 320 -> 120 -> 320 BPM over $trainer_minutes min; 320-BPM beats unlike the one before: ${moved:-none}"
  [ "${moved%% *}" -gt 0 ] 2>/dev/null || { echo "the trainer did not move the tempo" >&2; failed=1; }
done
t1=$(cpu_ticks || echo 0)
elapsed=$(($(date +%s) - begun))

if alive; then
  read -r rss anon < <(rss_line)
  echo "end $rss $anon" >>"$work/memory"
  click_centre offButton
  code=0
  for _ in $(seq 50); do alive || break; sleep 0.1; done
  wait "$app" || code=$?
  echo "off: the program ended with $code"
  [ "$code" -eq 0 ] || failed=1
fi

echo
echo "minute  resident KiB  anonymous KiB"
awk '{ printf "%6s  %12s  %13s\n", $1, $2, $3 }' "$work/memory"
awk 'NR > 1 && $2 != "-" { if (lo == "" || $2 < lo) lo = $2; if ($2 > hi) hi = $2; if (alo == "" || $3 < alo) alo = $3; if ($3 > ahi) ahi = $3; m1 = m1 == "" ? $2 : m1; last = $2 }
     END { printf "after the first minute: resident %s to %s KiB (%+d KiB from minute 1 to the end), anonymous %s to %s KiB\n", lo, hi, last - m1, alo, ahi }' "$work/memory"
awk -v a="${t0:-0}" -v b="$t1" -v hz="$hz" -v s="$elapsed" 'BEGIN { printf "processor: %.2f %% of a core over %d s\n", (b - a) / hz / s * 100, s }'
echo "steady stretches: $all_beats beats at 8269 samples, $all_off off time"
exit "$failed"
