#!/usr/bin/env bash
# Configures and builds Tactavo in ./build (Release), installing what the build needs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh "${1:-build}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
