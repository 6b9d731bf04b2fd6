# prickly_check_game_imports(<folder> <allowed,folders> <what it checks>): fails the build when a
# source in game/<folder> includes a game header from a game folder outside <allowed>
# (cmake/CheckImports.cmake), so the game's imports run one way. The game waits for the check.
function(prickly_check_game_imports folder allowed comment)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/${folder}/*.h ${CMAKE_SOURCE_DIR}/game/${folder}/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/${folder}-imports.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_SOURCE_DIR}/game/${folder} "-DALLOWED=${allowed}"
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckImports.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/CheckImports.cmake
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${folder}_imports ALL DEPENDS ${stamp})
  add_dependencies(game ${folder}_imports)
endfunction()
