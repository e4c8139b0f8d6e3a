# The Debian package, made by `cpack -G DEB` in a build folder from every
# install() rule of the project: grimholt-editor_VERSION_ARCH.deb.

# The licence as Debian's copyright file gives it, made from LICENSE so that
# its terms are written once: the year and holder from the copyright line,
# the terms after it, each line indented and a blank line as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
if(NOT licence MATCHES "\nCopyright \\(c\\) ([0-9]+) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDER\" followed by the terms")
endif()
set(copyright_year "${CMAKE_MATCH_1}")
set(copyright_holder "${CMAKE_MATCH_2}")
string(STRIP "${CMAKE_MATCH_3}" licence_terms)
string(REPLACE "\n\n" "\n.\n" licence_terms "${licence_terms}")
string(REPLACE "\n" "\n " licence_terms " ${licence_terms}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/grimholt-editor)

# libcups is loaded only when something is printed, so it is recommended
# rather than depended on: the package that holds the library the headers
# belong to (libcups2, or libcups2t64 on newer releases).
set(cups_package libcups2)
get_filename_component(cups_library "${CUPS_LIBRARIES}" REALPATH)
find_program(DPKG_QUERY dpkg-query)
if(DPKG_QUERY AND EXISTS "${cups_library}")
  execute_process(COMMAND ${DPKG_QUERY} --search "${cups_library}" RESULT_VARIABLE status OUTPUT_VARIABLE owner ERROR_QUIET)
  if(status EQUAL 0 AND owner MATCHES "^([^:,]+)")
    set(cups_package "${CMAKE_MATCH_1}")
  endif()
endif()

# Debian wants a maintainer with an address; a packager sets theirs here.
set(GRIMHOLT_PACKAGE_CONTACT "${copyright_holder} <grimholt-editor@example.org>"
    CACHE STRING "Maintainer of the Debian package: name <address>")
set(package_contact "${GRIMHOLT_PACKAGE_CONTACT}")

# A native package's changelog, compressed as Debian keeps it (-n: no name
# or time stamp inside).
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
                   COMMAND gzip -9nkf changelog
                   DEPENDS ${PROJECT_BINARY_DIR}/changelog WORKING_DIRECTORY ${PROJECT_BINARY_DIR} VERBATIM)
add_custom_target(package-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/grimholt-editor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grimholt-editor)
set(CPACK_PACKAGE_VENDOR "${copyright_holder}")
set(CPACK_PACKAGE_CONTACT "${package_contact}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the saved games of the role-playing game Grimholt")
set(CPACK_PACKAGE_DESCRIPTION "A full-screen, text-mode editor (80 x 25, ncursesw) for the saved games of
Grimholt: characters (name, age, attributes, skills, equipment, saints,
formulae), the party's money and fame, character sheets and party reports
to a file or a CUPS printer, and the copy of a party into another saved
game. Saved games are changed in place, byte for byte, after a backup.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# An editor of files, not a game itself.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The dependencies are those of the linked libraries, as dpkg-shlibdeps
# (dpkg-dev) finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${cups_package}")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
