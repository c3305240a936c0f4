# Runs the configure step's font lookup by itself, as the build does for each face:
#   cmake -DSOURCE_DIR=<repository> -DFACE=<PostScript name> -P font-lookup.cmake
include(${SOURCE_DIR}/cmake/FontFace.cmake)
find_font_face(file ${FACE} fonts-dejavu-core)
message(STATUS "found ${FACE} in ${file}")
