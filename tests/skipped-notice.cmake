# Run by ctest after the tests (CTEST_CUSTOM_POST_TEST, see tests/CMakeLists.txt).
# ctest's summary counts a skipped test as passed; when the end-to-end or sound tests
# skipped themselves for want of an X display or a sound server, this says so below it,
# with the reasons the tests gave. It reads the run's log, which ctest writes under a
# temporary name until it ends.
# Usage: cmake -DLOG=<build>/Testing/Temporary/LastTest.log.tmp -P skipped-notice.cmake
if(NOT EXISTS "${LOG}")
  return()
endif()
file(STRINGS "${LOG}" reasons REGEX "^\\[  SKIPPED \\] needs ")
if(NOT reasons)
  return()
endif()
file(STRINGS "${LOG}" skipped REGEX "^Skip regular expression found in output")
list(LENGTH skipped count)
list(REMOVE_DUPLICATES reasons)
set(text "\n*** SKIPPED, not run: ${count} of these tests, though the summary above counts them as passed.\n")
foreach(reason IN LISTS reasons)
  string(REGEX REPLACE "^\\[  SKIPPED \\] " "" reason "${reason}")
  string(APPEND text "***   ${reason}\n")
endforeach()
message("${text}")
