# Finds the file of one font face through fontconfig, by its PostScript name, which
# names a single face exactly (family, weight, width and slant together).
#
#   find_font_face(<variable> <postscript name> <package>)
#
# sets <variable> to the face's file, or stops the configure step naming <package>
# (the Debian package that carries the face) when this machine lacks it.

find_program(FC_MATCH_EXECUTABLE fc-match)

function(find_font_face variable postscript_name package)
  if(NOT FC_MATCH_EXECUTABLE)
    message(FATAL_ERROR "fc-match was not found, so the font ${postscript_name} cannot be "
      "located: install fontconfig (apt-get install fontconfig ${package})")
  endif()
  execute_process(
    COMMAND ${FC_MATCH_EXECUTABLE} -f "%{postscriptname}\n%{file}" ":postscriptname=${postscript_name}"
    OUTPUT_VARIABLE match RESULT_VARIABLE status ERROR_QUIET)
  # fc-match never says "not found": it hands back the closest face it has, so the
  # answer counts only when it is the very face asked for.
  string(REPLACE "\n" ";" match "${match}")
  list(LENGTH match fields)
  if(status EQUAL 0 AND fields EQUAL 2)
    list(GET match 0 found_name)
    list(GET match 1 found_file)
  else()
    set(found_name "")
    set(found_file "")
  endif()
  if(NOT found_name STREQUAL postscript_name OR NOT EXISTS "${found_file}")
    if(found_name)
      set(offered " (fontconfig offers ${found_name} in its place)")
    endif()
    message(FATAL_ERROR "The font ${postscript_name} is not installed${offered}: "
      "install ${package} (apt-get install ${package})")
  endif()
  set(${variable} "${found_file}" PARENT_SCOPE)
endfunction()
