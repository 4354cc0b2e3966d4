# Runs one tool with --help, -h, --version and an unknown option in an empty folder of its own:
#   cmake -DTOOL=<program> -DNAME=<tool name> -DWORK=<folder> -P tool_options_check.cmake
# --help and -h print the usage on stdout and end with 0, --version the tool's name and a
# version number; the unknown option ends with 2, the usage on stderr and nothing on stdout.
# None of them makes a file or folder.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_case args want_status)
  execute_process(COMMAND "${TOOL}" ${args} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(report "${NAME} ${args}: status ${status}\nstdout:\n${out}\nstderr:\n${err}")
  if(NOT status STREQUAL want_status)
    message(FATAL_ERROR "expected status ${want_status}\n${report}")
  endif()
  if(args STREQUAL "--version")
    if(NOT out MATCHES "^${NAME} [0-9]+\\.[0-9]+\\.[0-9]+\n$" OR NOT err STREQUAL "")
      message(FATAL_ERROR "expected '${NAME} VERSION' on stdout only\n${report}")
    endif()
  elseif(want_status STREQUAL "0")
    if(NOT out MATCHES "^usage: ${NAME} " OR NOT err STREQUAL "")
      message(FATAL_ERROR "expected the usage on stdout only\n${report}")
    endif()
  else()
    if(NOT out STREQUAL "" OR NOT err MATCHES "unknown option '${args}'.*usage: ${NAME} ")
      message(FATAL_ERROR "expected the option named and the usage on stderr only\n${report}")
    endif()
  endif()
  file(GLOB made LIST_DIRECTORIES true "${WORK}/*" "${WORK}/.*")
  if(made)
    message(FATAL_ERROR "${NAME} ${args} made ${made}")
  endif()
endfunction()

run_case(--help 0)
run_case(-h 0)
run_case(--version 0)
run_case(--no-such-option 2)
run_case(-q 2)
file(REMOVE_RECURSE "${WORK}")
