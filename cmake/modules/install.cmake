# The game as installed: cmake --install into a prefix inside the build folder, then the installed
# game plays level 2 headless from the file system's root, finding its (compressed) data beside
# its own folder rather than in the build or the checkout.
set(install_test_prefix ${CMAKE_BINARY_DIR}/install-test)
add_test(NAME install.into_prefix
         COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
                 ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${install_test_prefix})
set_tests_properties(install.into_prefix PROPERTIES FIXTURES_SETUP installed_game)
add_test(NAME install.game_runs_from_any_folder
         COMMAND ${install_test_prefix}/bin/prickly-roam --headless --autoplay 2
                 --save-dir ${CMAKE_BINARY_DIR}/install-test-save
         WORKING_DIRECTORY /)
set_tests_properties(install.game_runs_from_any_folder PROPERTIES
  FIXTURES_REQUIRED installed_game
  PASS_REGULAR_EXPRESSION "level 2: won in [0-9]+ s")
