# Advertising in the game (game/ads): the facade, the network selection, the two adapters and the
# reward payout stand on the stand-in ad kits (sdk.cmake). The game's tests run the development
# configuration server in-process on loopback.
target_link_libraries(game PUBLIC adkits)

# Screens call the ads, and the ads stand on the core and the engine, never the other way round:
# each screen registers what its videos pay (game/ads/RewardHandlers.h). The build fails when a
# source in game/ads includes a game header from any other folder.
set(ADS_ALLOWED_GAME_FOLDERS "ads,core")
prickly_check_game_imports(ads "${ADS_ALLOWED_GAME_FOLDERS}" "Checking that game/ads includes no screen")
if(PRICKLY_TESTS)
  # The check itself, on a folder that breaks the rule in each way it looks for.
  add_test(NAME ads.imports_check_refuses_screen_includes
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_SOURCE_DIR}/tests/fixtures/imports "-DALLOWED=${ADS_ALLOWED_GAME_FOLDERS}"
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckImports.cmake)
  set_tests_properties(ads.imports_check_refuses_screen_includes PROPERTIES
    PASS_REGULAR_EXPRESSION "Screens.cpp: game/home/CanvasControl.h.*Screens.cpp: game/story/Plots.h.*Screens.cpp: ../level/ButtonControl.h \\(relative\\)"
    FAIL_REGULAR_EXPRESSION "Fine.h|RewardKind.h|SaveKeys.h|Engine.h")
endif()

if(TARGET game_tests)
  target_link_libraries(game_tests PRIVATE adconfig_server_core)
endif()

# A rewarded video card over a level-like scene: a window to look at, and the README's screenshot.
add_executable(render_ad_card tests/helpers/RenderAdCard.cpp)
target_link_libraries(render_ad_card PRIVATE game shot_window)
target_compile_definitions(render_ad_card PRIVATE PRICKLY_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
add_dependencies(render_ad_card assets)
if(PRICKLY_TESTS)
  find_program(ADS_XVFB_RUN xvfb-run)
  if(ADS_XVFB_RUN)
    add_test(NAME ads.rewarded_card_screenshot
      COMMAND ${CMAKE_COMMAND} -DXVFB_RUN=${ADS_XVFB_RUN} -DSHOWCASE=$<TARGET_FILE:render_ad_card>
              -DSHOT=${CMAKE_BINARY_DIR}/rewarded-ad.png -P ${CMAKE_SOURCE_DIR}/tests/helpers/CheckShowcaseShot.cmake)
    prickly_window_tests(ads.rewarded_card_screenshot)
  endif()
endif()
