#!/bin/sh
# Run by ctest after the tests (CTEST_CUSTOM_POST_TEST, see tests/CMakeLists.txt).
# ctest's summary counts a skipped test as passed and lists it without its reason: this
# says below it how many skipped and why, each reason once, with the tests that gave it
# when they are few. It reads the run's log, which ctest writes under a temporary name
# until it ends. GoogleTest prints a skip's reason on the lines after "<file>:<line>:
# Skipped", up to an empty line; a skip of the global set-up (no display, no server)
# carries gtest's own skip marker before its reason, by which ctest knows it skipped.
# Usage: skipped-notice.sh <build>/Testing/Temporary/LastTest.log.tmp
[ -f "$1" ] || exit 0
awk '
  /^[0-9]+\/[0-9]+ Testing: / {
    name = substr($0, index($0, "Testing: ") + 9)
    sub(/  # .*/, "", name)
    reason = ""
    inReason = 0
    next
  }
  /: Skipped$/ { inReason = 1; next }
  inReason && /^\[  SKIPPED \] / { if (reason == "") reason = substr($0, 14); inReason = 0; next }
  inReason && (/^$/ || /^\[/) { inReason = 0; next }
  inReason { reason = reason == "" ? $0 : reason " " $0; next }
  /^Skip regular expression found in output/ {
    if (reason == "") reason = "(the test gave no reason)"
    if (!(reason in count)) order[++reasons] = reason
    count[reason]++
    if (count[reason] <= 3) names[reason] = names[reason] (count[reason] > 1 ? ", " : "") name
    skipped++
  }
  END {
    if (!skipped) exit
    printf "\n*** SKIPPED, not run: %d of these tests, though the summary above counts them as passed:\n", skipped
    for (i = 1; i <= reasons; i++) {
      r = order[i]
      printf "***   %d: %s\n", count[r], r
      printf "***      (%s%s)\n", names[r], (count[r] > 3 ? ", ..." : "")
    }
  }' "$1"
