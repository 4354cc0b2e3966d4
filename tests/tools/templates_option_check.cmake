# Runs velloway-sim or velloway-replay with --templates on folders it must refuse and on one it
# must use, in an empty folder of its own:
#   cmake -DTOOL=<program> -DNAME=<tool name> -DRESOURCES=<resources folder> -DWORK=<folder>
#         -DRUN=<arguments of a short run> -P templates_option_check.cmake
# A folder that is missing, not a folder, empty of any template set, or holds an unusable
# template, glyph table or colours file ends with status 2 and the reason on stderr, before the
# run starts; a usable one plays the run, and one whose hold mark is another picture (so a card
# held is never seen held) ends the run with status 1 instead of going round in circles.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/empty" "${WORK}/bad-template" "${WORK}/bad-glyphs"
     "${WORK}/bad-colours" "${WORK}/good" "${WORK}/wrong-mark")
file(WRITE "${WORK}/a-file" "text")
file(WRITE "${WORK}/bad-template/157.bmp" "not a picture")
file(WRITE "${WORK}/bad-glyphs/glyphs.txt" "2006 75 0\n1 2\n")
file(WRITE "${WORK}/bad-colours/colours.txt" "2006 text=000000 background=ffffff tolerance=999\n")
# The hand screen's anchor as shipped, and the rank colours as the reader's fixed ones.
file(COPY "${RESOURCES}/bitmaps/157.bmp" DESTINATION "${WORK}/good")
file(WRITE "${WORK}/good/colours.txt" "2006 text=000000,fd0102 background=ffffff tolerance=50\n")
file(COPY_FILE "${RESOURCES}/bitmaps/157.bmp" "${WORK}/wrong-mark/228.bmp")

function(refused folder reason)
  execute_process(COMMAND "${TOOL}" ${RUN} --templates "${folder}" WORKING_DIRECTORY "${WORK}"
                  TIMEOUT 60 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(report "${NAME} --templates ${folder}: status ${status}\nstdout:\n${out}\nstderr:\n${err}")
  string(FIND "${err}" "${reason}" at)
  if(NOT status STREQUAL "2" OR NOT out STREQUAL "" OR at EQUAL -1)
    message(FATAL_ERROR "expected status 2 and '${reason}' on stderr only\n${report}")
  endif()
endfunction()

refused("${WORK}/missing" "the template folder '${WORK}/missing' does not exist")
refused("${WORK}/a-file" "is not a folder")
refused("${WORK}/empty" "holds no templates, glyph table or colours")
refused("${WORK}/bad-template" "157.bmp: ")
refused("${WORK}/bad-glyphs" "glyphs.txt: ")
refused("${WORK}/bad-colours" "colours.txt: ")

execute_process(COMMAND "${TOOL}" ${RUN} --templates "${WORK}/good" WORKING_DIRECTORY "${WORK}"
                TIMEOUT 120 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${NAME} with a usable folder: status ${status}\n${out}\n${err}")
endif()
execute_process(COMMAND "${TOOL}" ${RUN} --templates "${WORK}/wrong-mark"
                WORKING_DIRECTORY "${WORK}" TIMEOUT 240 RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status STREQUAL "1" OR NOT "${out}${err}" MATCHES "no hand finished")
  message(FATAL_ERROR "${NAME} with a wrong hold mark: status ${status}\n${out}\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
