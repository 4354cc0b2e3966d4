# Runs velloway-hold with ARGS (a ;-list) and checks its exit status, stdout and stderr.
#   cmake -DTOOL=... -DARGS=... -DSTATUS=... -DOUT=... -DERR=... -P hold_tool_check.cmake
# OUT and ERR are the exact texts expected, lines separated by '|'.
string(REPLACE "|" "\n" want_out "${OUT}")
string(REPLACE "|" "\n" want_err "${ERR}")
execute_process(COMMAND ${TOOL} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status STREQUAL STATUS OR NOT out STREQUAL want_out OR NOT err STREQUAL want_err)
  message(FATAL_ERROR "velloway-hold ${ARGS}\nstatus ${status}, expected ${STATUS}\n"
                      "stdout:\n${out}expected:\n${want_out}stderr:\n${err}expected:\n${want_err}")
endif()
