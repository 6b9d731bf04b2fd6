# Plays one level twice on one save with the built-in player and checks that the second run's saved
# line holds what the first one saved, grown by the second run's payout:
#   cmake -DGAME=prickly-roam -DLEVEL=1 -DSAVE_DIR=dir -P AutoplaySecondRun.cmake
file(REMOVE_RECURSE ${SAVE_DIR})

# Runs the level and sets <prefix>_STARS (best stars saved), _FERTILIZER, _HEART (the purse) and
# _FERTILIZER_PAID, _HEART_PAID (what this run added).
function(play prefix)
  execute_process(COMMAND ${GAME} --headless --autoplay ${LEVEL} --save-dir ${SAVE_DIR}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  message(STATUS "${prefix} run:\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${prefix} run failed (${rc})")
  endif()
  set(won "level ${LEVEL}: won in [0-9]+ s, ([0-3]) stars")
  set(saved "saved: level${LEVEL} = win, Level${LEVEL} = ([0-9]+|absent), Fertilizer = ([0-9]+) \\(\\+([0-9]+)\\), Heart = ([0-9]+) \\(\\+([0-9]+)\\)")
  if(NOT out MATCHES "${won}\n${saved}")
    message(FATAL_ERROR "the ${prefix} run did not print a win and its saved line")
  endif()
  set(${prefix}_WON_STARS ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${prefix}_STARS ${CMAKE_MATCH_2} PARENT_SCOPE)
  set(${prefix}_FERTILIZER ${CMAKE_MATCH_3} PARENT_SCOPE)
  set(${prefix}_FERTILIZER_PAID ${CMAKE_MATCH_4} PARENT_SCOPE)
  set(${prefix}_HEART ${CMAKE_MATCH_5} PARENT_SCOPE)
  set(${prefix}_HEART_PAID ${CMAKE_MATCH_6} PARENT_SCOPE)
endfunction()

function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: ${actual}, expected ${expected}")
  endif()
endfunction()

play(first)
expect("first run's fertilizer on a fresh save" ${first_FERTILIZER} ${first_FERTILIZER_PAID})
expect("first run's hearts on a fresh save" ${first_HEART} ${first_HEART_PAID})
if(first_FERTILIZER_PAID EQUAL 0 AND first_HEART_PAID EQUAL 0)
  message(FATAL_ERROR "the first run paid nothing, so the purse cannot show its growth")
endif()

play(second)
set(best ${first_STARS})
if(second_WON_STARS GREATER best)
  set(best ${second_WON_STARS})
endif()
expect("best stars after the second run" ${second_STARS} ${best})
math(EXPR fertilizer "${first_FERTILIZER} + ${second_FERTILIZER_PAID}")
math(EXPR heart "${first_HEART} + ${second_HEART_PAID}")
expect("fertilizer after the second run" ${second_FERTILIZER} ${fertilizer})
expect("hearts after the second run" ${second_HEART} ${heart})
