#!/usr/bin/env bash
# Builds Tactavo and runs every benchmark, printing its figures. The audio ones play
# into the null sink of the project's sound server, started here when none is running
# (TACTAVO_SOUND_SERVER and TACTAVO_PW_QUANTUM choose it, see scripts/sound-server.sh).
#   scripts/bench.sh [minutes of streaming = 10] [seconds per tempo = 300]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh test
started_x=""
trap 'scripts/sound-server.sh stop; [ -z "$started_x" ] || kill "$started_x"' EXIT
scripts/sound-server.sh start
eval "$(scripts/sound-server.sh env)"
# What the server's own processes spend is measured too (on PipeWire it depends on the
# program's latency request).
TACTAVO_SOUND_SERVER_PIDS="$(scripts/sound-server.sh pids | tr '\n' ' ')"
export TACTAVO_SOUND_SERVER_PIDS

echo "== resident memory while playing and start-up, beside a bare Qt window"
if [ -z "${DISPLAY:-}" ]; then
  source scripts/virtual-display.sh
  start_virtual_display 120 140
fi
build/bench/bench_resident_memory
echo "== drawing the artwork at each device pixel ratio"
build/bench/bench_artwork_ratios
echo "== preparing the beat sounds"
build/bench/bench_prepare_beat_sounds
echo "== how long after a change while playing it is heard"
build/bench/bench_practice_latency
echo "== beat placement"
build/bench/bench_scheduler "${2:-300}"
echo "== audio streaming, the sound server's device"
build/bench/bench_audio_stream "${1:-10}" server
echo "== audio streaming, the ALSA device"
build/bench/bench_audio_stream "${1:-10}" alsa
