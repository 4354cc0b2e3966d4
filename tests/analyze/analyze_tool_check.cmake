# Runs velloway-analyze with ARGS (a ;-list) and checks its exit status and that stdout and
# stderr match the regular expressions OUT and ERR (an empty ERR matches anything).
#   cmake -DTOOL=... -DARGS=... -DSTATUS=... -DOUT=... -DERR=... -P analyze_tool_check.cmake
execute_process(COMMAND ${TOOL} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status STREQUAL STATUS OR NOT out MATCHES "${OUT}" OR NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "velloway-analyze ${ARGS}\nstatus ${status}, expected ${STATUS}\n"
                      "stdout:\n${out}expected to match:\n${OUT}\n"
                      "stderr:\n${err}expected to match:\n${ERR}")
endif()
