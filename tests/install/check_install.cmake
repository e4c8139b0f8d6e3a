# Installs the build into a fresh prefix and checks that the tree holds the
# program, its manual page and its bash completion, that the page renders
# without a warning, and that the installed program runs. Called by CTest
# with BUILD_DIR, PREFIX and VERSION set.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(program "${PREFIX}/bin/grimholt-editor")
set(page "${PREFIX}/share/man/man1/grimholt-editor.1.gz")
set(completion "${PREFIX}/share/bash-completion/completions/grimholt-editor")
foreach(installed IN ITEMS "${program}" "${page}" "${completion}")
  if(NOT EXISTS "${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

execute_process(COMMAND "${program}" --version RESULT_VARIABLE status OUTPUT_VARIABLE shown)
string(REGEX MATCH "^[^\n]*\n" first_line "${shown}")
if(NOT status EQUAL 0 OR NOT first_line STREQUAL "Grimholt Save Game Editor ${VERSION}\n")
  message(FATAL_ERROR "the installed program says \"${shown}\" (status ${status})")
endif()

execute_process(COMMAND env MANWIDTH=80 man --warnings=w -l "${page}"
                RESULT_VARIABLE status OUTPUT_VARIABLE rendered ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man -l: status ${status}\n${warnings}")
endif()
foreach(expected IN ITEMS "SYNOPSIS" "grimholt-editor [--no-backup] [--mono] [--no-mouse] [--] [GAME_DIR]" "EXIT STATUS" "CUPS_SERVER"
                          "grimholt-editor ${VERSION}")
  string(FIND "${rendered}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the rendered page lacks \"${expected}\":\n${rendered}")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
