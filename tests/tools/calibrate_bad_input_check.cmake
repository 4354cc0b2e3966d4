# velloway-calibrate on bad input, without a display: shots of the practice table in the anglo
# look make a set, then four faulty labellings of the same shots must each be refused with a
# message that names the fault (status 1), and the set written first must stay exactly as it
# was, with no backup made:
#   cmake -DSHOTS=<velloway-table-shots> -DCALIBRATE=<velloway-calibrate> -DWORK=<folder>
#         -P calibrate_bad_input_check.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${SHOTS}" --style anglo "${WORK}/shots" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "no shots: ${status}\n${out}\n${err}")
endif()
execute_process(COMMAND "${CALIBRATE}" --out "${WORK}/set" "${WORK}/shots/labels.txt"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the good shots made no set: ${status}\n${out}\n${err}")
endif()

function(set_digest var)
  file(GLOB files "${WORK}/set/*")
  list(SORT files)
  set(digest "")
  foreach(f IN LISTS files)
    file(SHA256 "${f}" h)
    string(APPEND digest "${f} ${h}\n")
  endforeach()
  set(${var} "${digest}" PARENT_SCOPE)
endfunction()
set_digest(before)

file(READ "${WORK}/shots/labels.txt" labels)
file(GLOB pictures "${WORK}/shots/*.png")

# refused(NAME EXPECTED_TEXT LABELS): the labels, beside a copy of the shots, are refused.
function(refused name expected text)
  set(dir "${WORK}/${name}")
  file(MAKE_DIRECTORY "${dir}")
  file(COPY ${pictures} DESTINATION "${dir}")
  file(WRITE "${dir}/labels.txt" "${text}")
  if(text STREQUAL labels)
    message(FATAL_ERROR "${name}: the labels were not changed")
  endif()
  execute_process(COMMAND "${CALIBRATE}" --out "${WORK}/set" "${dir}/labels.txt"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(report "${name}: status ${status}\nstdout:\n${out}\nstderr:\n${err}")
  if(NOT status STREQUAL "1")
    message(FATAL_ERROR "expected status 1\n${report}")
  endif()
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected '${expected}' in the report\n${report}")
  endif()
  string(FIND "${out}" "nothing was written" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report does not say that nothing was written\n${report}")
  endif()
  set_digest(after)
  if(NOT after STREQUAL before OR EXISTS "${WORK}/set.previous")
    message(FATAL_ERROR "${name}: the set in place was changed\n${report}")
  endif()
endfunction()

# A card of the dealt hand labelled with another rank.
string(REGEX MATCH "\nhand-dealt.png hand-dealt cards=(.)" m "${labels}")
if(CMAKE_MATCH_1 STREQUAL "A")
  set(other K)
else()
  set(other A)
endif()
string(REGEX REPLACE "\nhand-dealt.png hand-dealt cards=." "\nhand-dealt.png hand-dealt cards=${other}"
       text "${labels}")
refused(wrong_label "hand-dealt.png" "${text}")

# The message pop-up labelled as the rank screen.
string(REPLACE "\npopup.png popup" "\npopup.png rank" text "${labels}")
refused(wrong_screen "agree on only" "${text}")

# The mark well inside the game instead of on its corner.
string(REGEX MATCH "mark welcome.png ([0-9]+) ([0-9]+)" m "${labels}")
math(EXPR x "${CMAKE_MATCH_1} + 120")
math(EXPR y "${CMAKE_MATCH_2} + 90")
string(REGEX REPLACE "mark welcome.png [0-9]+ [0-9]+" "mark welcome.png ${x} ${y}" text
       "${labels}")
refused(wrong_mark "not on the game area's top-left corner" "${text}")

# Two shots that disagree: a further hand labelled with the cards of the first hand over.
string(REGEX MATCH "\nhand-over.png hand-over cards=([^ ]+)" m "${labels}")
set(first_over "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\nhand-over-2.png hand-over cards=[^ ]+"
       "\nhand-over-2.png hand-over cards=${first_over}" text "${labels}")
refused(disagreeing_shots "hand-over-2.png, card " "${text}")

file(REMOVE_RECURSE "${WORK}")
