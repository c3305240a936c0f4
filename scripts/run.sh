#!/usr/bin/env bash
# Installs what is missing, builds the program (not its tests), and starts the metronome.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh run
exec build/app/tactavo
