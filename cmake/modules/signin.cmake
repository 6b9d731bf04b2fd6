# The daily sign-in through the real binary: a seeded save, the game started at a chosen local
# moment with --now, a replayed tap on the claimable day, and what the save holds and the next
# visit shows afterwards (the hub's "sign-in: ..." line under --verbose tells the calendar's state).
add_executable(sign_in_save tests/helpers/SignInSave.cpp)
target_link_libraries(sign_in_save PRIVATE game)
