# The shared libraries a program links (its ELF NEEDED entries), for the
# start-up benchmark's anchors:
#   cmake -DPROGRAM=<file> -DOUT=<response file> -P programLibraries.cmake
# writes a linker response file that links exactly those libraries (by the
# paths the dynamic loader finds for them), kept even where the anchor's
# own code calls none of them;
#   cmake -DPROGRAM=<file> -DANCHOR=<file> -P programLibraries.cmake
# fails unless the anchor's NEEDED list is the program's.

function(needed_of file out)
  execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf -d ${file} failed")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" lines "${dynamic}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${line}")
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

needed_of(${PROGRAM} program_needed)
if(NOT program_needed)
  message(FATAL_ERROR "${PROGRAM} links no shared library")
endif()

if(DEFINED ANCHOR)
  needed_of(${ANCHOR} anchor_needed)
  list(SORT program_needed)
  list(SORT anchor_needed)
  if(NOT program_needed STREQUAL anchor_needed)
    set(only_program ${program_needed})
    list(REMOVE_ITEM only_program ${anchor_needed})
    set(only_anchor ${anchor_needed})
    list(REMOVE_ITEM only_anchor ${program_needed})
    message(FATAL_ERROR "${ANCHOR} does not link what ${PROGRAM} links: "
                        "only the program: ${only_program}; only the anchor: ${only_anchor}")
  endif()
  return()
endif()

# Where the loader finds each library, from ldd's "name => path" lines
# (and the loader's own "path (address)" line).
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE resolved RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
string(REPLACE "\n" ";" resolved_lines "${resolved}")
foreach(line IN LISTS resolved_lines)
  if(line MATCHES "^[\t ]*([^\t ]+) => ([^\t ]+)")
    set("path_of_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^[\t ]*(/[^\t ]+) \\(")
    # The dynamic loader itself, named by its path alone.
    get_filename_component(name "${CMAKE_MATCH_1}" NAME)
    set("path_of_${name}" "${CMAKE_MATCH_1}")
  endif()
endforeach()
set(content "-Wl,--no-as-needed\n")
foreach(name IN LISTS program_needed)
  if(NOT DEFINED "path_of_${name}" OR NOT EXISTS "${path_of_${name}}")
    message(FATAL_ERROR "the loader does not find ${name} for ${PROGRAM}")
  endif()
  string(APPEND content "${path_of_${name}}\n")
endforeach()
# What the link line names after these (the anchor's own Qt libraries and
# their interfaces) is kept only where the anchor calls it.
string(APPEND content "-Wl,--as-needed\n")
file(WRITE ${OUT}.new "${content}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.new ${OUT})
file(REMOVE ${OUT}.new)
