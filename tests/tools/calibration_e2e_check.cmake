# The proof of calibration, without a display: velloway-table-shots plays the practice table in
# a real-artwork look and writes labelled shots, velloway-calibrate makes a template set from
# them, and velloway-replay plays that look with the set alone:
#   cmake -DSHOTS=<velloway-table-shots> -DCALIBRATE=<velloway-calibrate>
#         -DREPLAY=<velloway-replay> "-DLOOK=<look options>" -DLOOK_NAME=<name of the set>
#         "-DSHOT_ARGS=<more options>" "-DREPLAY_ARGS=<more options>" -DHANDS=N -DWORK=<folder>
#         -P calibration_e2e_check.cmake
# Every hand must be held as the strategy holds it, every special screen answered and no click
# missed. With -DBUILTIN=1 only the last step runs, without the set: the reader's built-in set
# must not play the look, or the proof would mean nothing. What each program printed stays in
# WORK when a check fails.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_step name)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${WORK}" TIMEOUT 900
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(WRITE "${WORK}/${name}.out" "${out}")
  file(WRITE "${WORK}/${name}.err" "${err}")
  set(step_status "${status}" PARENT_SCOPE)
  set(step_out "${out}" PARENT_SCOPE)
  set(step_report "${name}: ${ARGN}\nstatus ${status}\nstdout:\n${out}\nstderr:\n${err}"
      PARENT_SCOPE)
endfunction()

function(expect_in text what)
  string(FIND "${step_out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: '${text}' not printed\n${step_report}")
  endif()
endfunction()

if(BUILTIN)
  run_step(replay "${REPLAY}" ${LOOK} --hands ${HANDS} --quiet ${REPLAY_ARGS})
  if(NOT step_status STREQUAL "1")
    message(FATAL_ERROR "the built-in set played the look\n${step_report}")
  endif()
  expect_in("replay FAILED" "the built-in set")
  file(REMOVE_RECURSE "${WORK}")
  return()
endif()

run_step(shots "${SHOTS}" ${LOOK} ${SHOT_ARGS} "${WORK}/shots")
if(NOT step_status STREQUAL "0")
  message(FATAL_ERROR "no shots\n${step_report}")
endif()

run_step(calibrate "${CALIBRATE}" --out "${WORK}/set" --look "${LOOK_NAME}"
         "${WORK}/shots/labels.txt")
if(NOT step_status STREQUAL "0")
  message(FATAL_ERROR "no set\n${step_report}")
endif()
foreach(file manifest.txt learnt.txt 157.bmp)
  if(NOT EXISTS "${WORK}/set/${file}")
    message(FATAL_ERROR "the set has no ${file}\n${step_report}")
  endif()
endforeach()

run_step(replay "${REPLAY}" ${LOOK} --templates "${WORK}/set" --hands ${HANDS} --quiet
         ${REPLAY_ARGS})
if(NOT step_status STREQUAL "0")
  message(FATAL_ERROR "the calibrated set did not play the look\n${step_report}")
endif()
expect_in("holds as the strategy: ${HANDS} of ${HANDS}\n" "holds")
expect_in("misses 0\n" "missed clicks")
expect_in("replay passed" "the replay")
# Special screens came up, and each was answered (the replay fails on one left waiting).
foreach(screen "pick bonus" "four-way choice" "spot pick" "wide spot pick" "play again"
               "pop-up" "rank")
  if(NOT step_out MATCHES "\\(${screen}\\): answered ([0-9]+) of ([0-9]+)\n"
     OR NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2 OR CMAKE_MATCH_2 EQUAL 0)
    message(FATAL_ERROR "the ${screen} screen did not come up or was not answered\n${step_report}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
