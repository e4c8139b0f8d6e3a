# Builds the platform library as a compiler that defines _FORTIFY_SOURCE of
# its own would (Ubuntu's GCC; stood for here by the flag on the command
# line), warnings as errors: the build's hardening must not redefine it.
# Called by CTest with SOURCE_DIR, WORK, GENERATOR and COMPILER set.
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
          -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
          -DCMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE=OFF "-DCMAKE_CXX_FLAGS=-D_FORTIFY_SOURCE=1"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${out}${errors}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}" --target platform
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building with _FORTIFY_SOURCE defined before failed:\n${out}${errors}")
endif()

file(REMOVE_RECURSE "${WORK}")
