# Checks the floors of src/ by their #include lines, run as a test:
#   cmake -DSOURCE_DIR=<tree holding src/> -P include_graph.cmake
# - every floor includes only its own headers and those of the floors
#   below it (shell -> commands -> editors/reports -> screen/data -> kit ->
#   term -> platform; printer beside them on platform). Floors on one level
#   may not include each other, so no cycle can form between floors;
# - reports/ includes nothing of kit/, screen/ or term/;
# - the shared steps of commands/steps/ include no command: of commands/
#   only other steps and the sessions (session.h, print_session.h);
# - only platform/ and data/game_write.* write bytes of a saved game
#   (write_at, pwrite, WriteBatch::write_into).
# Each fault is listed; any fault fails the test.

cmake_minimum_required(VERSION 3.25)

set(below_platform platform)
set(below_term term platform)
set(below_kit kit term platform)
set(below_data data platform)
set(below_screen screen kit term platform)
set(below_reports reports data platform)
set(below_editors editors screen data kit term platform)
set(below_commands commands editors reports screen data kit term platform)
set(below_printer printer platform)
set(below_shell shell commands editors reports screen data kit term platform)

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
list(LENGTH sources source_count)
foreach(source IN LISTS sources)
  if(NOT source MATCHES "/")
    continue()  # main.cpp joins every floor
  endif()
  string(REGEX MATCH "^[^/]+" floor "${source}")
  if(NOT DEFINED below_${floor})
    list(APPEND faults "${source}: ${floor}/ is no floor this check knows")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT header MATCHES "/")
      list(APPEND faults "${source}: includes ${header} without its floor")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" included_floor "${header}")
    if(NOT included_floor IN_LIST below_${floor})
      list(APPEND faults "${source}: ${floor}/ may not include ${header}")
    elseif(source MATCHES "^commands/steps/" AND header MATCHES "^commands/"
           AND NOT header MATCHES "^commands/(steps/|session\\.h$|print_session\\.h$)")
      list(APPEND faults "${source}: a step may not include the command ${header}")
    endif()
  endforeach()
  if(NOT floor STREQUAL "platform" AND NOT source MATCHES "^data/game_write\\.")
    file(STRINGS ${SOURCE_DIR}/src/${source} writes REGEX "(write_at|pwrite|write_into)[ \t]*\\(")
    foreach(line IN LISTS writes)
      string(STRIP "${line}" line)
      list(APPEND faults "${source}: writes bytes outside the write path: ${line}")
    endforeach()
  endif()
endforeach()

list(LENGTH faults fault_count)
if(fault_count GREATER 0)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "${fault_count} fault(s) in the floors of ${source_count} files:\n  ${listed}")
endif()
message(STATUS "${source_count} files: every include points down, only the write path writes saved games")
