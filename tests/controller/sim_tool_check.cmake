# Runs velloway-sim with ARGS and checks its exit status and that stderr holds ERR.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
string(FIND "${err}" "${ERR}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr lacks '${ERR}':\n${err}")
endif()
