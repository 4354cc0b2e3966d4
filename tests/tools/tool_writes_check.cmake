# Checks that a tool writes only regular files:
#   cmake -DTOOL=<program> -DMODE=file|folder -DKIND=regular|fifo|directory|device
#         -DARGS=<arguments, the output given as @OUT@> -DWORK=<folder> -P tool_writes_check.cmake
# file:   @OUT@ is one path. KIND regular: an old file there is replaced and the tool ends with
#         0. Otherwise that kind of thing sits at the path, and the tool must end with a
#         non-zero status, say it is not a regular file and leave it as it was.
# folder: @OUT@ is a folder the tool fills; after a first run into a new folder, every file it
#         wrote is swapped for KIND and a second run must be refused the same way.
# The device is a node of our own with the numbers of /dev/null; where none can be made the
# test is skipped.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(out "${WORK}/out")

function(file_type path result)
  execute_process(COMMAND stat -c %F "${path}" OUTPUT_VARIABLE type
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${result} "${type}" PARENT_SCOPE)
endfunction()

function(make_kind path)
  if(KIND STREQUAL "fifo")
    execute_process(COMMAND mkfifo "${path}" RESULT_VARIABLE r)
  elseif(KIND STREQUAL "directory")
    file(MAKE_DIRECTORY "${path}")
    set(r 0)
  elseif(KIND STREQUAL "device")
    execute_process(COMMAND mknod "${path}" c 1 3 RESULT_VARIABLE r ERROR_QUIET)
    if(NOT r EQUAL 0)
      message("SKIPPED: no device node can be made here")
      file(REMOVE_RECURSE "${WORK}")
      return()
    endif()
  else()
    file(WRITE "${path}" "old contents that must go")
    set(r 0)
  endif()
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "cannot make a ${KIND} at ${path}")
  endif()
endfunction()

function(run_tool result_status result_report)
  string(REPLACE "@OUT@" "${out}" args "${ARGS}")
  execute_process(COMMAND "${TOOL}" ${args} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(${result_status} "${status}" PARENT_SCOPE)
  set(${result_report} "${TOOL} ${args}: status ${status}\nstdout:\n${stdout}\nstderr:\n${stderr}"
      PARENT_SCOPE)
  set(tool_stderr "${stderr}" PARENT_SCOPE)
endfunction()

set(targets "${out}")
if(MODE STREQUAL "folder")
  run_tool(status report)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the first run into a new folder failed\n${report}")
  endif()
  file(GLOB targets "${out}/*.bmp" "${out}/*.png")
  if(NOT targets)
    message(FATAL_ERROR "the first run wrote no file\n${report}")
  endif()
  file(REMOVE ${targets})
endif()
foreach(target IN LISTS targets)
  make_kind("${target}")
  if(NOT EXISTS "${target}")
    return()  # skipped
  endif()
endforeach()
list(GET targets 0 first)
file_type("${first}" before)

run_tool(status report)
if(KIND STREQUAL "regular")
  file(READ "${out}" written)
  if(NOT status EQUAL 0 OR written STREQUAL "" OR written MATCHES "old contents")
    message(FATAL_ERROR "the old file was not replaced\n${report}")
  endif()
else()
  if(status EQUAL 0 OR NOT tool_stderr MATCHES "not a regular file")
    message(FATAL_ERROR "a ${KIND} was not refused\n${report}")
  endif()
  foreach(target IN LISTS targets)
    file_type("${target}" after)
    if(NOT after STREQUAL before)
      message(FATAL_ERROR "${target} was a ${before} and is now a ${after}\n${report}")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE "${WORK}")
