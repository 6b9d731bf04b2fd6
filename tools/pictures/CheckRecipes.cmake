# Test: every expanded recipe is self-contained and renders as drawn.
# - each href="#id" and url(#id) names an element of the same file (librsvg draws a broken
#   reference as nothing, or as black, without failing);
# - nothing is loaded from outside the file (no other href, no <image>);
# - no <text>: glyphs would depend on the fonts of the machine, and labels are the engine's;
# - the viewBox has the aspect of the manifest's size, so rendering never stretches it;
# - the hand-written recipes name colours only through the palette, so the kit stays one family.
# Run as: cmake -DMANIFEST=pictures.json -DEXPANDED=dir -DRECIPES=dir -P CheckRecipes.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/PictureRecipes.cmake)

picture_read_manifest(${MANIFEST} names error)
if(error)
  message(FATAL_ERROR "${MANIFEST}: ${error}")
endif()

set(problems "")
foreach(name IN LISTS names)
  set(svg ${EXPANDED}/${name}.svg)
  if(NOT EXISTS ${svg})
    list(APPEND problems "${name}: no expanded recipe")
    continue()
  endif()
  file(READ ${svg} text)
  picture_check_recipe("${name}" "${text}" ${PICTURE_${name}_WIDTH} ${PICTURE_${name}_HEIGHT}
    found)
  list(APPEND problems ${found})
endforeach()

file(GLOB_RECURSE sources ${RECIPES}/*.svg)
list(APPEND sources ${MANIFEST})
foreach(source IN LISTS sources)
  file(READ ${source} text)
  string(REGEX MATCHALL "\"#[0-9A-Fa-f]+\"" colours "${text}")
  if(colours)
    file(RELATIVE_PATH short ${RECIPES} ${source})
    list(JOIN colours ", " colours)
    list(APPEND problems "${short}: colours outside the palette: ${colours}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "recipes that would not render as drawn:\n  ${text}")
endif()
list(LENGTH names count)
message(STATUS "${count} recipes are self-contained")
