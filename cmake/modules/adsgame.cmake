# Advertising in the game (game/ads): the facade, the network selection, the two adapters and the
# reward payout stand on the stand-in ad kits (sdk.cmake). The game's tests run the development
# configuration server in-process on loopback.
target_link_libraries(game PUBLIC adkits)

# The reward payout calls screens that other subsystems bring, and compiles those calls in once
# their headers exist (game/ads/RewardCallers.h). A new header re-runs the configuration through
# this glob, and the facade, which includes the callers, is rebuilt against it.
file(GLOB_RECURSE ADS_REWARD_CALLER_HEADERS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/game/home/*.h ${CMAKE_SOURCE_DIR}/game/level/*.h ${CMAKE_SOURCE_DIR}/game/story/*.h)
set_source_files_properties(${CMAKE_SOURCE_DIR}/game/ads/AdMiddleware.cpp
  PROPERTIES OBJECT_DEPENDS "${ADS_REWARD_CALLER_HEADERS}")

if(TARGET game_tests)
  target_link_libraries(game_tests PRIVATE adconfig_server_core)
endif()

# A rewarded video card over a level-like scene: a window to look at, and the README's screenshot.
add_executable(render_ad_card tests/helpers/RenderAdCard.cpp)
target_link_libraries(render_ad_card PRIVATE game)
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
