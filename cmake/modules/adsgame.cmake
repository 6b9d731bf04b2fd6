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
