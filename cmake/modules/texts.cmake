# Game texts. The story scripts (assets/Texts) and the localization table (assets/i18n) are
# committed as they are read; this file builds the one font that draws them: Noto Sans CJK SC cut
# down to exactly the characters the game can show, then checked glyph by glyph.
#
#   Fonts/game.otf       regular weight, for every label and dialogue line
#   Fonts/game-bold.otf  bold weight of the same characters, for titles

set(PRICKLY_FONT_PYTHON /usr/bin/python3 CACHE FILEPATH
  "Debian's Python, which has fontTools (a pyenv or venv Python usually lacks it)")
set(PRICKLY_CJK_FONT_REGULAR /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc CACHE FILEPATH
  "Font collection the regular game font is cut from")
set(PRICKLY_CJK_FONT_BOLD /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc CACHE FILEPATH
  "Font collection the bold game font is cut from")
# In both collections face 2 is the Simplified Chinese one; the other faces draw the same code
# points with Japanese, Korean or Traditional shapes.
set(PRICKLY_CJK_FONT_FACE 2 CACHE STRING "Face of the Simplified Chinese font inside the collections")

foreach(font ${PRICKLY_CJK_FONT_REGULAR} ${PRICKLY_CJK_FONT_BOLD})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-noto-cjk (packages.txt)")
  endif()
endforeach()
execute_process(COMMAND ${PRICKLY_FONT_PYTHON} -c "import fontTools.subset"
  RESULT_VARIABLE TEXTS_FONTTOOLS_MISSING OUTPUT_QUIET ERROR_QUIET)
if(TEXTS_FONTTOOLS_MISSING)
  message(FATAL_ERROR "${PRICKLY_FONT_PYTHON} cannot import fontTools: install python3-fonttools (packages.txt)")
endif()

set(TEXTS_TOOL_DIR ${CMAKE_SOURCE_DIR}/tools/fontsubset)
set(TEXTS_WORK_DIR ${CMAKE_BINARY_DIR}/fontsubset)
set(TEXTS_FONT_DIR ${PRICKLY_GENERATED_ASSETS}/Fonts)

# Everything whose characters can reach the screen: the text assets and the string literals of
# the code, the showcase scenes of tests/helpers included. Adding or removing such a file re-runs the configuration, which rewrites the list.
file(GLOB_RECURSE TEXTS_SCANNED_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/assets/*.txt ${CMAKE_SOURCE_DIR}/assets/*.json
  ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
  ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h
  ${CMAKE_SOURCE_DIR}/tests/helpers/*.cpp)
list(SORT TEXTS_SCANNED_FILES)
list(JOIN TEXTS_SCANNED_FILES "\n" TEXTS_FILE_LIST_CONTENT)
set(TEXTS_FILE_LIST ${TEXTS_WORK_DIR}/scanned-files.txt)
file(CONFIGURE OUTPUT ${TEXTS_FILE_LIST} CONTENT "${TEXTS_FILE_LIST_CONTENT}\n" @ONLY)
list(TRANSFORM TEXTS_SCANNED_FILES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE TEXTS_SCANNED_PATHS)

set(TEXTS_UNICODES ${TEXTS_WORK_DIR}/unicodes.txt)
set(TEXTS_MANIFEST ${TEXTS_WORK_DIR}/characters.json)
set(TEXTS_SCANNER ${TEXTS_TOOL_DIR}/collect_chars.py ${TEXTS_TOOL_DIR}/charscan.py)

# The two outputs are rewritten only when the character set changes, so editing a source without
# new characters re-runs this quick scan but not the subsetting below.
add_custom_command(
  OUTPUT ${TEXTS_UNICODES} ${TEXTS_MANIFEST}
  COMMAND ${PRICKLY_FONT_PYTHON} -B ${TEXTS_TOOL_DIR}/collect_chars.py
    --root ${CMAKE_SOURCE_DIR} --file-list ${TEXTS_FILE_LIST}
    --base ${TEXTS_TOOL_DIR}/base_chars.txt
    --unicodes ${TEXTS_UNICODES} --manifest ${TEXTS_MANIFEST}
  DEPENDS ${TEXTS_SCANNED_PATHS} ${TEXTS_FILE_LIST} ${TEXTS_SCANNER} ${TEXTS_TOOL_DIR}/base_chars.txt
  COMMENT "Collecting the characters of the game's texts"
  VERBATIM)

# The engine draws text glyph by glyph from the character map, left to right, with no shaping:
# the layout tables (and the alternate glyphs their closure would pull in, 400 of them: vertical
# and regional forms) and the vertical metrics are never read, so they are left out. Flattening
# the CFF subroutines draws the same outlines and compresses better once installed.
function(texts_subset_font source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TEXTS_FONT_DIR}
    COMMAND ${PRICKLY_FONT_PYTHON} -m fontTools.subset ${source}
      --font-number=${PRICKLY_CJK_FONT_FACE} --unicodes-file=${TEXTS_UNICODES}
      --layout-features= --drop-tables+=vhea,vmtx,VORG --desubroutinize
      --output-file=${output}
    DEPENDS ${source} ${TEXTS_UNICODES}
    COMMENT "Subsetting ${source} to the game's characters"
    VERBATIM)
endfunction()

set(TEXTS_FONT_REGULAR ${TEXTS_FONT_DIR}/game.otf)
set(TEXTS_FONT_BOLD ${TEXTS_FONT_DIR}/game-bold.otf)
texts_subset_font(${PRICKLY_CJK_FONT_REGULAR} ${TEXTS_FONT_REGULAR})
texts_subset_font(${PRICKLY_CJK_FONT_BOLD} ${TEXTS_FONT_BOLD})

set(TEXTS_GLYPHS_STAMP ${TEXTS_WORK_DIR}/glyphs.ok)
add_custom_command(
  OUTPUT ${TEXTS_GLYPHS_STAMP}
  COMMAND ${PRICKLY_FONT_PYTHON} -B ${TEXTS_TOOL_DIR}/check_glyphs.py
    --manifest ${TEXTS_MANIFEST} --stamp ${TEXTS_GLYPHS_STAMP}
    ${TEXTS_FONT_REGULAR} ${TEXTS_FONT_BOLD}
  DEPENDS ${TEXTS_MANIFEST} ${TEXTS_FONT_REGULAR} ${TEXTS_FONT_BOLD}
    ${TEXTS_TOOL_DIR}/check_glyphs.py ${TEXTS_TOOL_DIR}/charscan.py
  COMMENT "Checking that the game font draws every character the texts use"
  VERBATIM)

add_custom_target(texts_font DEPENDS ${TEXTS_GLYPHS_STAMP})
add_dependencies(assets texts_font)

if(PRICKLY_TESTS)
  file(GLOB_RECURSE TEXT_ASSET_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/texts/*.cpp)
  add_executable(text_asset_tests ${TEXT_ASSET_TEST_SOURCES})
  target_include_directories(text_asset_tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(text_asset_tests PRIVATE nlohmann_json::nlohmann_json GTest::gtest_main)
  target_compile_definitions(text_asset_tests PRIVATE
    PRICKLY_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
  gtest_discover_tests(text_asset_tests DISCOVERY_TIMEOUT 60)

  add_test(NAME fontsubset_tools
    COMMAND ${PRICKLY_FONT_PYTHON} -B -m unittest discover
      -s ${CMAKE_SOURCE_DIR}/tests/tools/fontsubset -t ${CMAKE_SOURCE_DIR}/tests/tools/fontsubset)
  set_tests_properties(fontsubset_tools PROPERTIES
    ENVIRONMENT "FONTSUBSET_TOOLS=${TEXTS_TOOL_DIR};GAME_FONT=${TEXTS_FONT_REGULAR}")
endif()
