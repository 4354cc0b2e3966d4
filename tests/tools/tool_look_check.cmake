# Runs one program that shows the practice table with looks it must refuse, in an empty folder
# of its own:
#   cmake -DTOOL=<program> -DNAME=<tool name> -DWORK=<folder> -P tool_look_check.cmake
# Each ends with status 2, the reason on stderr and nothing on stdout, before the event log
# asked for is made; a good look with --help is answered without loading anything.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/folder")
file(WRITE "${WORK}/not-a-font.ttf" "text")
file(WRITE "${WORK}/not-a-deck.svgz" "text")

function(refused reason)
  execute_process(COMMAND "${TOOL}" ${ARGN} --log "${WORK}/events.log"
                  WORKING_DIRECTORY "${WORK}" TIMEOUT 20
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(report "${NAME} ${ARGN}: status ${status}\nstdout:\n${out}\nstderr:\n${err}")
  if(NOT status STREQUAL "2" OR NOT out STREQUAL "" OR NOT err MATCHES "${reason}")
    message(FATAL_ERROR "expected status 2 and '${reason}' on stderr only\n${report}")
  endif()
  if(EXISTS "${WORK}/events.log")
    message(FATAL_ERROR "${NAME} ${ARGN} made the event log before refusing the look")
  endif()
endfunction()

refused("not a deck name" --deck ../anglo)
refused("not a deck name" --deck cards/anglo)
refused("no deck named 'no-such-deck'" --deck no-such-deck)
refused("cannot read the deck" --deck not-a-deck.svgz)
refused("the font folder is not a regular file" --deck anglo --font folder)
refused("cannot read the font" --font not-a-font.ttf)
refused("unknown style 'fancy'" --style fancy)
refused("--deck is given twice" --deck anglo --deck tango)

execute_process(COMMAND "${TOOL}" --deck no-such-deck --help WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status STREQUAL "0" OR NOT out MATCHES "--deck")
  message(FATAL_ERROR "${NAME} --help with a look: status ${status}\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
