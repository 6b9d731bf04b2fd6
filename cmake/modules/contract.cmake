# The engine's contract is engine/include/engine/; the headers beside its sources are its own. A
# probe built with exactly the game's include paths must fail to find one of those headers (and
# fail for that reason, not another). Built only by the test.
add_library(engine_contract_probe OBJECT EXCLUDE_FROM_ALL
  ${CMAKE_SOURCE_DIR}/tests/fixtures/engine-contract/IncludesPrivateHeader.cpp)
target_link_libraries(engine_contract_probe PRIVATE game)
if(PRICKLY_TESTS)
  add_test(NAME engine.private_headers_hidden_from_game
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target engine_contract_probe)
  set_tests_properties(engine.private_headers_hidden_from_game PROPERTIES
    PASS_REGULAR_EXPRESSION "engine/nav/NavDetour\\.h: No such file or directory")
endif()

# The asset tools link engine/base alone; its include root reaches its own headers and no other of
# the engine's (the probe finds ArgumentList.h, then fails on Engine.h).
add_library(engine_base_probe OBJECT EXCLUDE_FROM_ALL
  ${CMAKE_SOURCE_DIR}/tests/fixtures/engine-contract/IncludesEngineFromBase.cpp)
target_link_libraries(engine_base_probe PRIVATE engine_base)
if(PRICKLY_TESTS)
  add_test(NAME engine.base_reaches_no_engine_header
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target engine_base_probe)
  set_tests_properties(engine.base_reaches_no_engine_header PROPERTIES
    PASS_REGULAR_EXPRESSION "engine/scene/Engine\\.h: No such file or directory")
endif()

# Inside the game, imports run one way: screens (level, home, story, shell) → ads → core → engine.
# The ads' check sits with the ads (adsgame.cmake); this one keeps the core from reaching above
# itself.
prickly_check_game_imports(core core "Checking that game/core includes nothing of the game above it")
