# Runs velloway without a display with ARGS (a list) and checks its exit status, that stderr
# holds ERR and, when OUT is given, that stdout is that one line. DISPLAY is unset so that no
# message box can wait for a click.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        ${PROGRAM} ${ARGS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
string(FIND "${err}" "${ERR}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr lacks '${ERR}':\n${err}")
endif()
if(DEFINED OUT AND NOT out STREQUAL "${OUT}\n")
  message(FATAL_ERROR "stdout is not the line '${OUT}':\n${out}")
endif()
