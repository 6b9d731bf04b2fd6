# The soak's save check (scripts/soak-check.py): what it must catch and what it must let through.
if(PRICKLY_TESTS)
  add_test(NAME soak.check_rules COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/tools/soakcheck/soak_check_test.py)
endif()
