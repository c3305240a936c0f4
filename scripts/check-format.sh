#!/usr/bin/env bash
# Fails, naming each file and line, where a C++ source git tracks differs from the layout
# of .clang-format, as clang-format 14 (Debian 12's) lays it out: other versions lay
# some constructs out otherwise. Run by scripts/test.sh before it builds, and by the
# pre-commit hook (scripts/pre-commit) over the files a commit changes.
# Usage: scripts/check-format.sh [file...]   (default: every tracked .cpp and .h; files
# given are taken from the current folder, each laid out by the .clang-format above it)
set -euo pipefail
formatter=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
    formatter=$candidate
    break
  fi
done
[ -n "$formatter" ] || { echo "check-format.sh: needs clang-format 14 (apt-get install clang-format)" >&2; exit 2; }
if [ $# -eq 0 ]; then
  cd "$(dirname "$0")/.."
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  files=("$@")
fi
[ ${#files[@]} -gt 0 ] || exit 0
if ! "$formatter" --dry-run --Werror "${files[@]}"; then
  echo "check-format.sh: the files above differ from .clang-format: clang-format-14 -i <file> lays them out" >&2
  exit 1
fi
