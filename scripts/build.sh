#!/usr/bin/env bash
# Installs what the build needs, then configures and builds Tactavo in ./build (Release).
# Usage: scripts/build.sh run|build|test
#   run, build  the program alone, with what its package holds (scripts/run.sh, package.sh)
#   test        also the tests and the benchmarks (scripts/test.sh, CI)
# Compiler warnings are errors in every mode. The modes share one set of compiler flags,
# so switching between them builds only what the other one lacks.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-build}"
scripts/deps.sh "$mode"
everything=OFF
[ "$mode" = test ] && everything=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTACTAVO_WERROR=ON \
  -DBUILD_TESTING="$everything" -DTACTAVO_BENCHMARKS="$everything" >/dev/null
cmake --build build -j"$(nproc)"
