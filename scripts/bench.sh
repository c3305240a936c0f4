#!/usr/bin/env bash
# Builds Tactavo and runs every benchmark, printing its figures. The audio ones play
# into the null sink of the project's sound server, started here when none is running.
#   scripts/bench.sh [minutes of streaming = 10] [seconds per tempo = 300]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh test
trap 'scripts/sound-server.sh stop' EXIT
scripts/sound-server.sh start
eval "$(scripts/sound-server.sh env)"

echo "== drawing the artwork at each device pixel ratio"
build/bench/bench_artwork_ratios
echo "== preparing the beat sounds"
build/bench/bench_prepare_beat_sounds
echo "== beat placement"
build/bench/bench_scheduler "${2:-300}"
echo "== audio streaming, the sound server's device"
build/bench/bench_audio_stream "${1:-10}" server
echo "== audio streaming, the ALSA device"
build/bench/bench_audio_stream "${1:-10}" alsa
