#!/usr/bin/env bash
# Prints ctest's labels in a build folder with how many tests each holds, from ctest's
# own listing, as a Markdown table; with --names, the labels alone, one a line (the
# check of CONTRIBUTING.md's table uses that). A test may carry two labels (the
# pipewire.* runs are also sound or e2e tests), so the rows add up to more than all.
# Usage: scripts/labels.sh [--names] [build folder = build]
set -euo pipefail
names_only=""
if [ "${1:-}" = --names ]; then
  names_only=1
  shift
fi
build="$(realpath "${1:-build}")"
# ctest writes a log into the folder it lists, even for a listing: it lists a scratch
# folder whose tests are the build folder's, so that the log of a run there (which may be
# running now, as when the check of CONTRIBUTING's table runs) stays whole.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
echo "subdirs(\"$build\")" >"$scratch/CTestTestfile.cmake"
mapfile -t labels < <(ctest --test-dir "$scratch" --print-labels | sed -n 's/^  //p')
[ ${#labels[@]} -gt 0 ] || { echo "labels.sh: ctest lists no labels in $build: is it built with the tests?" >&2; exit 1; }
if [ -n "$names_only" ]; then
  printf '%s\n' "${labels[@]}"
  exit 0
fi
count() { ctest --test-dir "$scratch" -N "$@" | sed -n 's/^Total Tests: //p'; }
echo "| Label | Tests |"
echo "|---|---|"
for label in "${labels[@]}"; do
  echo "| \`$label\` | $(count -L "^$label\$") |"
done
echo "| all | $(count) |"
