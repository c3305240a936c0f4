#!/usr/bin/env bash
# Installs what the build needs, then configures and builds Tactavo in ./build (Release).
# Usage: scripts/build.sh run|build|test
#   run, build  the program alone, with what its package holds (scripts/run.sh, package.sh)
#   test        also the tests and the benchmarks (scripts/test.sh, CI)
# Compiler warnings are errors in every mode, and so is a warning of any other tool the
# build runs (the font subsetter, the code generators): the build's output is kept in
# build/build.log and checked. The modes share one set of compiler flags, so switching
# between them builds only what the other one lacks; a folder configured without the
# tests refuses to run the ones an earlier build left (see the top CMakeLists.txt).
# TACTAVO_BUILD_JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-build}"
scripts/deps.sh "$mode"
everything=OFF
[ "$mode" = test ] && everything=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTACTAVO_WERROR=ON \
  -DBUILD_TESTING="$everything" -DTACTAVO_BENCHMARKS="$everything" >/dev/null
cmake --build build -j"${TACTAVO_BUILD_JOBS:-$(nproc)}" 2>&1 | tee build/build.log
if grep -Eiw 'warning' build/build.log >&2; then
  echo "build.sh: the build printed the warnings above (build/build.log); it must print none" >&2
  exit 1
fi
