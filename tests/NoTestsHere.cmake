# Included by the top CMakeLists.txt when the tests are not built (BUILD_TESTING=OFF, as
# scripts/run.sh and scripts/package.sh configure): ctest in this folder then runs one
# test that fails and says how to build the tests, whatever lists an earlier configure
# left behind (CMake writes no list of its own without the tests, nor removes the old).
# It carries every label, so that a run of some labels meets it too.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*)
set(labels pipewire)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/${entry})
    list(APPEND labels ${entry})
  endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/CTestTestfile.cmake
  "add_test(tests.not_built \"${CMAKE_COMMAND}\" -E echo \"This build folder is configured without the tests\"
  \"(BUILD_TESTING=OFF, as scripts/run.sh and scripts/package.sh do): the test programs an earlier build left\"
  \"are not run. scripts/build.sh test, or cmake -DBUILD_TESTING=ON and a build, makes them again.\")
set_tests_properties(tests.not_built PROPERTIES WILL_FAIL TRUE LABELS \"${labels}\")
")
file(REMOVE ${PROJECT_BINARY_DIR}/CTestCustom.cmake)
