#!/usr/bin/env bash
# Builds Tactavo with AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan and
# runs every test there, with the same virtual display and sound server as scripts/test.sh.
# Any memory error, leak or undefined behaviour stops the test it happens in, so it fails.
# Usage: scripts/sanitize.sh [ctest arguments]   (TACTAVO_BUILD_JOBS: the build's jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

# Set before the build too: test discovery runs the test programs.
# The one leak suppression is inside the D-Bus library, none of ours.
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build build-asan -j"${TACTAVO_BUILD_JOBS:-$(nproc)}"

TACTAVO_TEST_BUILD_DIR=build-asan exec scripts/test.sh "$@"
