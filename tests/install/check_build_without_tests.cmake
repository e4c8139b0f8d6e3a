# Configures the project with BUILD_TESTING off where GoogleTest, Google
# Benchmark and libvterm cannot be found (pkg-config sees ncursesw alone),
# and checks that it configures, that nothing of the tests is asked for,
# and that the program is still a target. Called by CTest with SOURCE_DIR,
# WORK, GENERATOR and COMPILER set.
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/pkgconfig")

execute_process(COMMAND pkg-config --variable=pcfiledir ncursesw OUTPUT_VARIABLE pc_dir OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config does not find ncursesw")
endif()
file(CREATE_LINK "${pc_dir}/ncursesw.pc" "${WORK}/pkgconfig/ncursesw.pc" SYMBOLIC)

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "PKG_CONFIG_LIBDIR=${WORK}/pkgconfig" --unset=PKG_CONFIG_PATH
          "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK}/build" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
          -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring with BUILD_TESTING=OFF failed:\n${out}${errors}")
endif()

# The cache, but for the lines that turn the searches off.
file(STRINGS "${WORK}/build/CMakeCache.txt" cache REGEX "^[^#/]" )
list(FILTER cache EXCLUDE REGEX "^CMAKE_DISABLE_FIND_PACKAGE_")
string(TOLOWER "${cache}" cache)
foreach(unwanted IN ITEMS gtest gmock vterm tmux cupsd)
  string(FIND "${cache}" "${unwanted}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "with BUILD_TESTING=OFF the cache still names ${unwanted}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build" --target help OUTPUT_VARIABLE targets RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT targets MATCHES "grimholt-editor" OR targets MATCHES "_tests")
  message(FATAL_ERROR "the targets with BUILD_TESTING=OFF:\n${targets}")
endif()

file(REMOVE_RECURSE "${WORK}")
