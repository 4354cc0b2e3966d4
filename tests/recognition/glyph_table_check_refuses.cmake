# velloway-glyph-table check refuses what is not a regular file, at once, with the reason and
# status 2, as it reports every error:
#   cmake -DTOOL=<velloway-glyph-table> -DWORK=<folder> -P glyph_table_check_refuses.cmake
# A FIFO with no writer would block a reader for ever, hence the bound on each run.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/folder")
execute_process(COMMAND mkfifo "${WORK}/fifo" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cannot make a FIFO in ${WORK}")
endif()

foreach(case "fifo|it is not a regular file" "folder|it is a folder, not a file"
             "missing|No such file or directory")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 reason)
  execute_process(COMMAND "${TOOL}" check "${WORK}/${name}" TIMEOUT 60
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "check ${name}: status '${status}', not 2\n${out}${err}")
  endif()
  string(FIND "${err}" "${WORK}/${name}: ${reason}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "check ${name}: the reason '${reason}' is not said:\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
