#!/usr/bin/env bash
# A build folder configured with the tests and then without them (as scripts/test.sh and
# then scripts/run.sh leave ./build) must not run the tests the first configure listed:
# ctest there fails, saying why, whichever labels it is asked for.
# Usage: stale-tests-refused.sh <source folder>
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake -S "$source" -B "$scratch" -DTACTAVO_BENCHMARKS=OFF >/dev/null
# Read whole before grep: under pipefail, grep -q ending the pipe early fails ctest's write.
listed=$(ctest --test-dir "$scratch" -N -L package)
grep -q 'font_lookup' <<<"$listed" || { echo "FAIL: the tests were not listed at first"; exit 1; }
cmake -S "$source" -B "$scratch" -DBUILD_TESTING=OFF >/dev/null
for labels in package 'engine|audio|artwork|ui|fuzz|app|hidpi' sound; do
  if ctest --test-dir "$scratch" -L "$labels" --output-on-failure >"$scratch/ctest.log" 2>&1; then
    cat "$scratch/ctest.log"
    echo "FAIL: ctest -L '$labels' passed in a folder configured without the tests"
    exit 1
  fi
  grep -q 'configured without the tests' "$scratch/ctest.log" || { cat "$scratch/ctest.log"; echo "FAIL: no reason given"; exit 1; }
done
echo "a folder without the tests refuses to run the old ones"
