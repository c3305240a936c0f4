#!/usr/bin/env bash
# CONTRIBUTING.md's table of test labels names exactly the labels ctest knows in the build
# folder: a label added or gone shows here rather than in a newcomer's first run.
# Usage: labels-documented.sh <source folder> <build folder>
set -euo pipefail
source=$1 build=$2
known=$("$source/scripts/labels.sh" --names "$build" | sort)
documented=$(sed -n 's/^| `\([a-z0-9]*\)` | .*/\1/p' "$source/CONTRIBUTING.md" | sort -u)
if [ "$known" != "$documented" ]; then
  echo "FAIL: CONTRIBUTING.md's label table differs from ctest's labels (< ctest, > CONTRIBUTING.md):"
  diff <(echo "$known") <(echo "$documented") || true
  exit 1
fi
echo "CONTRIBUTING.md's label table names every label ctest knows, and no other"
