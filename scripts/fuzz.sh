#!/usr/bin/env bash
# Fuzzes the readers of outside bytes: builds the libFuzzer targets with clang in
# ./build-fuzz and runs each for the given seconds (default 60), starting from the
# committed corpus (fuzz/corpus/<target>, only read). Inputs that reach new code are kept
# in build-fuzz/corpus/<target>; an input that faults is saved in build-fuzz/crashes/ and
# the script fails. Prints the runs made and the lines of the reader covered.
# Usage: scripts/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/deps.sh fuzz

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  "${launcher[@]}" -DTACTAVO_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
targets=(riff_image wave_format beat_sounds)
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

# The sources each target is there to reach, for its coverage lines.
declare -A sources=(
  [riff_image]="engine/sounds/RiffImage"
  [wave_format]="audio/WaveFormat"
  [beat_sounds]="engine/sounds/(BeatSounds|WaveStream|RiffImage)"
)

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=0
for t in "${targets[@]}"; do
  out="build-fuzz/out/$t"
  rm -rf "$out"
  mkdir -p "$out" "build-fuzz/corpus/$t" build-fuzz/crashes
  echo "== $t: $seconds s"
  LLVM_PROFILE_FILE="$out/%p.profraw" "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$t-" \
    "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"$out/log" 2>&1 || failed=1
  grep -E "^#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|ERROR|SUMMARY" "$out/log" || true
  llvm-profdata-14 merge -sparse "$out"/*.profraw -o "$out/merged.profdata"
  llvm-cov-14 report "build-fuzz/fuzz/fuzz_$t" -instr-profile="$out/merged.profdata" \
    | grep -E "^Filename|/${sources[$t]}\.cpp "
done
[ "$failed" -eq 0 ] || { echo "a fuzz target found a fault: see build-fuzz/crashes and build-fuzz/out/*/log" >&2; exit 1; }
