# velloway-play with a bad argument or a missing settings file: status 2, the reason and the
# usage on standard error, and nothing played.
foreach(args "--bogus" "--hands;0" "--settings;/nonexistent/velloway/Brennick.ini")
  execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "velloway-play ${args}: status ${status}, not 2\n${out}${err}")
  endif()
  if(NOT err MATCHES "velloway-play: .*usage: velloway-play")
    message(FATAL_ERROR "velloway-play ${args}: no reason and usage on standard error:\n${err}")
  endif()
endforeach()
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "--hands N")
  message(FATAL_ERROR "velloway-play --help: status ${status}\n${out}")
endif()
