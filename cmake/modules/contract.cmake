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

# Inside the game, imports run one way: screens (level, home, story, shell) → ads → core → engine.
# The ads' check sits with the ads (adsgame.cmake); this one keeps the core from reaching above
# itself.
file(GLOB CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/core/*.h ${CMAKE_SOURCE_DIR}/game/core/*.cpp)
set(CORE_IMPORTS_STAMP ${CMAKE_BINARY_DIR}/core-imports.stamp)
add_custom_command(OUTPUT ${CORE_IMPORTS_STAMP}
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_SOURCE_DIR}/game/core -DALLOWED=core
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckImports.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CORE_IMPORTS_STAMP}
  DEPENDS ${CORE_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/CheckImports.cmake
  COMMENT "Checking that game/core includes nothing of the game above it"
  VERBATIM)
add_custom_target(core_imports ALL DEPENDS ${CORE_IMPORTS_STAMP})
add_dependencies(game core_imports)
