# Runs velloway-sim with ARGS (a list) and checks its exit status, that stderr holds ERR and
# that stdout matches the regular expression OUT.
execute_process(COMMAND ${TOOL} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
string(FIND "${err}" "${ERR}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr lacks '${ERR}':\n${err}")
endif()
if(NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "stdout does not match '${OUT}':\n${out}")
endif()
