# Shows that include_graph.cmake finds each kind of fault, on a small tree
# written here:
#   cmake -DWORK_DIR=<scratch folder> -DCHECK=<include_graph.cmake> -P include_graph_catches.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/src/reports/sheet.cpp "#include \"reports/sheet.h\"\n#include \"kit/kit.h\"\n")
file(WRITE ${WORK_DIR}/src/reports/sheet.h "#pragma once\n#include \"data/catalogue.h\"\n")
file(WRITE ${WORK_DIR}/src/data/catalogue.h "#pragma once\n#include \"editors/party_form.h\"\n")
file(WRITE ${WORK_DIR}/src/editors/party_form.cpp "#include \"reports/sheet.h\"\nvoid f() { batch.write_into(file) }\n")
file(WRITE ${WORK_DIR}/src/data/game_write.cpp "void g() { batch.write_into(file) }\n")
file(WRITE ${WORK_DIR}/src/platform/binary_file.cpp "void h() { ::pwrite(1, 0, 0, 0) }\n")
file(WRITE ${WORK_DIR}/src/commands/steps/step.cpp
     "#include \"commands/steps/step.h\"\n#include \"commands/session.h\"\n#include \"commands/load_game.h\"\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE report OUTPUT_VARIABLE report_out)
file(REMOVE_RECURSE ${WORK_DIR})
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with faults:\n${report}${report_out}")
endif()
foreach(expected
        "reports/sheet.cpp: reports/ may not include kit/kit.h"
        "data/catalogue.h: data/ may not include editors/party_form.h"
        "editors/party_form.cpp: editors/ may not include reports/sheet.h"
        "editors/party_form.cpp: writes bytes outside the write path: void f() { batch.write_into(file) }"
        "commands/steps/step.cpp: a step may not include the command commands/load_game.h"
        "5 fault(s)")
  string(FIND "${report}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the check did not say \"${expected}\":\n${report}")
  endif()
endforeach()
