# prickly_include_probe(TEST FIXTURE LIBRARY HEADER): the test builds FIXTURE (under
# tests/fixtures/engine-contract) with exactly LIBRARY's include paths and passes when the build
# fails for want of HEADER, and for no other reason. The probe is built only by its test.
function(prickly_include_probe test fixture library header)
  string(REPLACE "." "_" target ${test})
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/fixtures/engine-contract/${fixture})
  target_link_libraries(${target} PRIVATE ${library})
  if(PRICKLY_TESTS)
    add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
    string(REPLACE "." "\\." pattern ${header})
    set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}: No such file or directory")
  endif()
endfunction()

# The engine's contract is engine/include/engine/; the headers beside its sources are its own, so
# the game's include paths must not find one of those.
prickly_include_probe(engine.private_headers_hidden_from_game IncludesPrivateHeader.cpp game
                      engine/nav/NavDetour.h)
# The asset tools link engine/base alone; its include root reaches its own headers and no other of
# the engine's (the probe finds ArgumentList.h, then fails on Engine.h).
prickly_include_probe(engine.base_reaches_no_engine_header IncludesEngineFromBase.cpp engine_base
                      engine/scene/Engine.h)

# Inside the game, imports run one way: screens (level, home, story, shell) → ads → core → engine.
# The ads' check sits with the ads (adsgame.cmake); this one keeps the core from reaching above
# itself.
prickly_check_game_imports(core core "Checking that game/core includes nothing of the game above it")
