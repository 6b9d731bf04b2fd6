# Sound effects and music, synthesized at build time from the recipes in assets/recipes/sound/
# by our own generator (tools/soundgen) and written as Ogg Vorbis to
# ${PRICKLY_GENERATED_ASSETS}/Sound/<name>.ogg and Music/<name>.ogg.

# Every name the game plays; each needs a recipe of the same name.
set(PRICKLY_SOUND_EFFECTS
  key launch openEat eat get rebleeding injured win lose
  enemyInjured mummyInjured robotInjured enemyDie mummyDie robotDie
  star typing CollectCoin upgrade achievement)
set(PRICKLY_MUSIC_TRACKS one 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16)

set(PRICKLY_SOUND_RECIPES ${CMAKE_SOURCE_DIR}/assets/recipes/sound)

file(GLOB SOUNDGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp)
list(FILTER SOUNDGEN_SOURCES EXCLUDE REGEX "/tools/soundgen/main\\.cpp$")
add_library(soundgen_core STATIC ${SOUNDGEN_SOURCES})
target_include_directories(soundgen_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/soundgen)
target_link_libraries(soundgen_core PUBLIC engine_base nlohmann_json::nlohmann_json fmt::fmt PkgConfig::VORBIS)
# The generator runs in every build; optimised, even a debug build makes all the audio in seconds.
target_compile_options(soundgen_core PRIVATE $<$<CONFIG:Debug>:-O2>)

add_executable(soundgen ${CMAKE_SOURCE_DIR}/tools/soundgen/main.cpp)
target_link_libraries(soundgen PRIVATE soundgen_core)
set_target_properties(soundgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# One custom command per file, so the build makes them in parallel.
set(PRICKLY_SOUND_OUTPUTS)
function(prickly_add_sound folder recipe_folder name)
  set(recipe ${PRICKLY_SOUND_RECIPES}/${recipe_folder}/${name}.json)
  if(NOT EXISTS ${recipe})
    message(FATAL_ERROR "sound: the game plays ${folder}/${name} but there is no recipe ${recipe}")
  endif()
  set(output ${PRICKLY_GENERATED_ASSETS}/${folder}/${name}.ogg)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PRICKLY_GENERATED_ASSETS}/${folder}
    COMMAND soundgen ${recipe} ${output}
    DEPENDS soundgen ${recipe}
    COMMENT "Synthesizing ${folder}/${name}.ogg"
    VERBATIM)
  set(PRICKLY_SOUND_OUTPUTS ${PRICKLY_SOUND_OUTPUTS} ${output} PARENT_SCOPE)
endfunction()

foreach(name ${PRICKLY_SOUND_EFFECTS})
  prickly_add_sound(Sound effects ${name})
endforeach()
foreach(name ${PRICKLY_MUSIC_TRACKS})
  prickly_add_sound(Music music ${name})
endforeach()

add_custom_target(sound_assets DEPENDS ${PRICKLY_SOUND_OUTPUTS})
add_dependencies(assets sound_assets)

# Spectrograms of every sound, to look at rather than to ship (not part of the build):
#   cmake --build --preset debug --target sound_spectrograms   ->  build/<preset>/spectrograms/
find_program(SOX_EXECUTABLE sox)
if(SOX_EXECUTABLE)
  set(spectrograms)
  foreach(output ${PRICKLY_SOUND_OUTPUTS})
    get_filename_component(name ${output} NAME_WE)
    get_filename_component(folder ${output} DIRECTORY)
    get_filename_component(folder ${folder} NAME)
    set(png ${CMAKE_BINARY_DIR}/spectrograms/${folder}-${name}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/spectrograms
      COMMAND ${SOX_EXECUTABLE} ${output} -n spectrogram -x 1200 -z 80 -t ${folder}/${name} -o ${png}
      DEPENDS ${output}
      VERBATIM)
    list(APPEND spectrograms ${png})
  endforeach()
  add_custom_target(sound_spectrograms DEPENDS ${spectrograms})
endif()

if(PRICKLY_TESTS)
  file(GLOB_RECURSE SOUNDGEN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/soundgen/*.cpp)
  add_executable(soundgen_tests ${SOUNDGEN_TEST_SOURCES})
  target_link_libraries(soundgen_tests PRIVATE soundgen_core GTest::gtest_main GTest::gmock)
  target_compile_definitions(soundgen_tests PRIVATE PRICKLY_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(soundgen_tests DISCOVERY_TIMEOUT 60)

  set(check_script ${CMAKE_SOURCE_DIR}/tests/tools/soundgen/CheckAudioFile.cmake)
  foreach(output ${PRICKLY_SOUND_OUTPUTS})
    get_filename_component(name ${output} NAME_WE)
    get_filename_component(folder ${output} DIRECTORY)
    get_filename_component(folder ${folder} NAME)
    if(folder STREQUAL "Music")
      set(range -DMIN_SECONDS=20 -DMAX_SECONDS=40 -DLOOPS=ON)
    else()
      set(range -DMIN_SECONDS=0.01 -DMAX_SECONDS=4 -DLOOPS=OFF)
    endif()
    add_test(NAME sound.${folder}.${name}
      COMMAND ${CMAKE_COMMAND} -DSOX=${SOX_EXECUTABLE} -DAUDIO_FILE=${output} ${range}
              -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/sound-check/${folder}-${name} -P ${check_script})
  endforeach()

  add_test(NAME sound.SameRecipeSameBytes
    COMMAND ${CMAKE_COMMAND} -DSOUNDGEN=$<TARGET_FILE:soundgen>
            "-DRECIPES=${PRICKLY_SOUND_RECIPES}/effects/launch.json;${PRICKLY_SOUND_RECIPES}/music/0.json"
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/sound-check/determinism
            -P ${CMAKE_SOURCE_DIR}/tests/tools/soundgen/CheckDeterministic.cmake)
  add_test(NAME sound.BrokenRecipeFailsWithItsName
    COMMAND ${CMAKE_COMMAND} -DSOUNDGEN=$<TARGET_FILE:soundgen>
            -DRECIPE=${CMAKE_SOURCE_DIR}/tests/fixtures/sound/misspelt-field.json
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/sound-check/broken
            -P ${CMAKE_SOURCE_DIR}/tests/tools/soundgen/CheckBrokenRecipe.cmake)
endif()
