# The daily sign-in through the real binary: a seeded save, the game started at a chosen local
# moment with --now, a replayed tap on the claimable day, and what the save holds and the next
# visit shows afterwards (the hub's "sign-in: ..." line under --verbose tells the calendar's state).
add_executable(sign_in_save tests/helpers/SignInSave.cpp)
target_link_libraries(sign_in_save PRIVATE game)

if(PRICKLY_TESTS)
  set(sign_in_game_args --headless --language en --ad-config http://127.0.0.1:9 --verbose)
  set(sign_in_replays ${CMAKE_SOURCE_DIR}/tests/fixtures/replay)

  # sign_in_scenario(NAME DAYS CLAIMED_AT STEP...): seeds a save whose calendar has DAYS claimed, the
  # latest at CLAIMED_AT ("-" for none), then runs each STEP in order on that save. A STEP is
  # "visit|NOW|EXPECTED" (the game opened at NOW must log the EXPECTED sign-in line), "claim|NOW|
  # REPLAY|EXPECTED" (the same with the replayed taps), or "saved|EXPECTED" (what the save holds).
  function(sign_in_scenario name days claimed_at)
    set(save ${CMAKE_BINARY_DIR}/test-saves/sign-in-${name})
    if(claimed_at STREQUAL "-")
      add_test(NAME sign_in.${name}.seed COMMAND sign_in_save ${save} seed ${days})
    else()
      add_test(NAME sign_in.${name}.seed COMMAND sign_in_save ${save} seed ${days} ${claimed_at})
    endif()
    set_tests_properties(sign_in.${name}.seed PROPERTIES FIXTURES_SETUP sign_in_${name})
    set(previous sign_in.${name}.seed)
    set(index 0)
    foreach(step IN LISTS ARGN)
      math(EXPR index "${index} + 1")
      string(REPLACE "|" ";" parts "${step}")
      list(GET parts 0 kind)
      set(test sign_in.${name}.${index}_${kind})
      if(kind STREQUAL "visit")
        list(GET parts 1 now)
        list(GET parts 2 expected)
        add_test(NAME ${test} COMMAND prickly-roam ${sign_in_game_args} --save-dir ${save} --now ${now} --quit-after 4)
      elseif(kind STREQUAL "claim")
        list(GET parts 1 now)
        list(GET parts 2 replay)
        list(GET parts 3 expected)
        add_test(NAME ${test} COMMAND prickly-roam ${sign_in_game_args} --save-dir ${save} --now ${now}
                                      --replay ${sign_in_replays}/${replay})
      else()
        list(GET parts 1 expected)
        add_test(NAME ${test} COMMAND sign_in_save ${save} show)
      endif()
      set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED sign_in_${name} DEPENDS ${previous}
                                              PASS_REGULAR_EXPRESSION "${expected}"
                                              FAIL_REGULAR_EXPRESSION "(^|\n)error: ")
      set(previous ${test})
    endforeach()
  endfunction()

  # Day 3 claimed in the morning; back at 23:59 the next day the calendar opens on day 4, a tap
  # claims it (400 fertilizer), the same night it stays shut, and two minutes later, after
  # midnight, day 5 is claimable.
  sign_in_scenario(claim_before_midnight 3 2027-01-04T09:00:00
    "visit|2027-01-05T23:59:00|sign-in: 3 of 7 days claimed, day 4 claimable"
    "claim|2027-01-05T23:59:00|sign-in-day4.json|sign-in: 3 of 7 days claimed, day 4 claimable"
    "saved|signNum=4 signData=2027-01-05T23:59:0[0-9] Fertilizer=400 Heart=0"
    "visit|2027-01-05T23:59:40|sign-in: 4 of 7 days claimed, today's claimed"
    "visit|2027-01-06T00:01:00|sign-in: 4 of 7 days claimed, day 5 claimable")
  # Monday 09:00 to Wednesday 10:00 is 49 hours: the calendar starts again and forgets the old one.
  sign_in_scenario(after_49_hours 3 2027-01-04T09:00:00
    "visit|2027-01-06T10:00:00|sign-in: 0 of 7 days claimed, day 1 claimable"
    "saved|signNum=absent signData=absent")
  # A finished week shows seven claimed days the same day and day 1 the next.
  sign_in_scenario(after_day_seven 7 2027-01-04T08:00:00
    "visit|2027-01-04T22:00:00|sign-in: 7 of 7 days claimed, today's claimed"
    "visit|2027-01-05T08:00:00|sign-in: 0 of 7 days claimed, day 1 claimable")
  # A fresh calendar: nothing claimed yet.
  sign_in_scenario(fresh 0 -
    "visit|2027-01-05T08:00:00|sign-in: 0 of 7 days claimed, day 1 claimable")
  # Claim times older versions saved as the phone's date text, and one no form can read.
  sign_in_scenario(month_first_text 3 "1/4/2027 11:59:00 PM"
    "visit|2027-01-05T00:01:00|sign-in: 3 of 7 days claimed, day 4 claimable")
  sign_in_scenario(year_first_text 3 "2027/1/4 23:59:00"
    "visit|2027-01-04T23:59:30|sign-in: 3 of 7 days claimed, today's claimed")
  sign_in_scenario(unreadable_text 3 "04.01.2027 23:59:00"
    "visit|2027-01-05T00:01:00|sign-in: 0 of 7 days claimed, day 1 claimable")

  # The README's screenshots of day 3, taken the way scripts/sign-in-screenshots.sh documents.
  if(XVFB_RUN)
    add_test(NAME sign_in.screenshots
             COMMAND ${CMAKE_COMMAND} -DSCRIPT=${CMAKE_SOURCE_DIR}/scripts/sign-in-screenshots.sh
                     -DBUILD=${CMAKE_BINARY_DIR} -DOUT=${CMAKE_BINARY_DIR}/sign-in-shots
                     -P ${CMAKE_SOURCE_DIR}/tests/helpers/CheckSignInShots.cmake)
  endif()
endif()
