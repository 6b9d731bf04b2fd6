# The UI pictures: hand-written SVG recipes under assets/recipes/pictures, rendered by rsvg-convert
# into ${PRICKLY_GENERATED_ASSETS}/Sprites/<name>.png at the pixel size the 1920 x 1080 canvas
# draws them, so every sprite shows crisp at native size.
#
# pictures.json lists every picture: its name, its recipe, its size and optional parameters.
# Recipes share one palette (palette.json) and common definitions (common/*.svg) through @tokens@:
#   @ink@            a palette colour
#   @paint@          the <defs> content of common/paint.svg (gradients, filters, symbols)
#   @width@ @height@ the picture's size; any other @name@ comes from the picture's "params"
# The expansion runs when CMake configures (it only rewrites an expanded file whose text changed),
# so editing one recipe re-renders one picture, and editing the palette re-renders them all.
#
# A picture with a "model" (the shop's skin buttons) is finished by modelgen: the recipe renders
# only its tile, and the model itself is drawn over it, so the picture follows the model whenever
# the model's recipe changes.

set(PICTURE_RECIPES ${CMAKE_SOURCE_DIR}/assets/recipes/pictures)
set(PICTURE_MANIFEST ${PICTURE_RECIPES}/pictures.json)
set(PICTURE_EXPANDED ${CMAKE_BINARY_DIR}/pictures/svg)
set(PICTURE_SPRITES ${PRICKLY_GENERATED_ASSETS}/Sprites)
set(PICTURE_TILES ${CMAKE_BINARY_DIR}/pictures/tiles)
set(PICTURE_SHEET_SVG ${CMAKE_BINARY_DIR}/pictures-contact-sheet.svg)
set(PICTURE_SHEET ${CMAKE_BINARY_DIR}/pictures-contact-sheet.png)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(MAKE_DIRECTORY ${PICTURE_EXPANDED} ${PICTURE_SPRITES} ${PICTURE_TILES})

include(${CMAKE_SOURCE_DIR}/tools/pictures/PictureRecipes.cmake)

set(PICTURE_TOKENS "")
picture_read_palette(${PICTURE_RECIPES}/palette.json PICTURE_TOKENS)
picture_read_fragments(${PICTURE_RECIPES}/common PICTURE_TOKENS PICTURE_FRAGMENT_FILES)
picture_read_manifest(${PICTURE_MANIFEST} PICTURE_NAMES PICTURE_ERROR)
if(PICTURE_ERROR)
  message(FATAL_ERROR "${PICTURE_MANIFEST}: ${PICTURE_ERROR}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PICTURE_MANIFEST} ${PICTURE_RECIPES}/palette.json ${PICTURE_FRAGMENT_FILES})

set(PICTURE_OUTPUTS "")
foreach(name IN LISTS PICTURE_NAMES)
  set(source ${PICTURE_RECIPES}/${PICTURE_${name}_SOURCE})
  set(expanded ${PICTURE_EXPANDED}/${name}.svg)
  set(png ${PICTURE_SPRITES}/${name}.png)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "picture '${name}': recipe ${source} does not exist")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  picture_expand(${name} ${source} ${expanded} PICTURE_TOKENS PICTURE_ERROR)
  if(PICTURE_ERROR)
    message(FATAL_ERROR "${PICTURE_ERROR}")
  endif()
  set(rendered ${png})
  if(PICTURE_${name}_MODEL)
    set(rendered ${PICTURE_TILES}/${name}.png)
  endif()
  add_custom_command(
    OUTPUT ${rendered}
    COMMAND ${RSVG_CONVERT} --width ${PICTURE_${name}_WIDTH} --height ${PICTURE_${name}_HEIGHT}
            --format png --output ${rendered} ${expanded}
    DEPENDS ${expanded}
    COMMENT "Rendering picture Sprites/${name}.png"
    VERBATIM)
  if(PICTURE_${name}_MODEL)
    set(model ${PRICKLY_GENERATED_ASSETS}/Models/${PICTURE_${name}_MODEL}.glb)
    if(NOT model IN_LIST MODEL_OUTPUTS)
      message(FATAL_ERROR "picture '${name}': no recipe builds the model Models/${PICTURE_${name}_MODEL}")
    endif()
    set(area "")
    if(PICTURE_${name}_MODEL_AREA)
      set(area --area ${PICTURE_${name}_MODEL_AREA})
    endif()
    add_custom_command(
      OUTPUT ${png}
      COMMAND modelgen icon ${model} ${rendered} ${png} ${area}
      DEPENDS modelgen ${model} ${rendered}
      COMMENT "Drawing Models/${PICTURE_${name}_MODEL} onto picture Sprites/${name}.png"
      VERBATIM)
  endif()
  list(APPEND PICTURE_OUTPUTS ${png})
endforeach()
add_custom_target(pictures DEPENDS ${PICTURE_OUTPUTS})
add_dependencies(assets pictures)

# A contact sheet of every sprite at native size, for looking at the kit as a whole. It is a
# development aid beside the assets, not one of them.
picture_write_contact_sheet(${PICTURE_SHEET_SVG} "${PICTURE_NAMES}" ${PICTURE_SPRITES})
add_custom_command(
  OUTPUT ${PICTURE_SHEET}
  COMMAND ${RSVG_CONVERT} --format png --output ${PICTURE_SHEET} ${PICTURE_SHEET_SVG}
  DEPENDS ${PICTURE_OUTPUTS} ${PICTURE_SHEET_SVG}
  COMMENT "Rendering the picture contact sheet"
  VERBATIM)
add_custom_target(picture_sheet ALL DEPENDS ${PICTURE_SHEET})

if(PRICKLY_TESTS)
  find_program(PNGCHECK pngcheck REQUIRED)
  # Every sprite decodes as a valid PNG (pngcheck verifies signature, chunks and CRCs and
  # inflates the image data) and has the manifest's size, and no sprite
  # lies in Sprites/ that the manifest does not name.
  add_test(NAME pictures.sprites_match_manifest
    COMMAND ${CMAKE_COMMAND} -DPNGCHECK=${PNGCHECK} -DMANIFEST=${PICTURE_MANIFEST}
            -DSPRITES=${PICTURE_SPRITES}
            -P ${CMAKE_SOURCE_DIR}/tools/pictures/CheckSprites.cmake)
  # Every expanded recipe is self-contained: references resolve inside the file, nothing is
  # loaded from outside, no text element (labels are drawn by the engine in two languages),
  # its viewBox has the aspect of the size it is rendered at, and colours come from the palette.
  add_test(NAME pictures.recipes_are_self_contained
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PICTURE_MANIFEST} -DEXPANDED=${PICTURE_EXPANDED}
            -DRECIPES=${PICTURE_RECIPES} -P ${CMAKE_SOURCE_DIR}/tools/pictures/CheckRecipes.cmake)
  # The expansion itself, on a small fixture: palette, fragments, parameters and the errors
  # for unknown tokens.
  add_test(NAME pictures.expansion
    COMMAND ${CMAKE_COMMAND} -DFIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures/pictures
            -DWORK=${CMAKE_BINARY_DIR}/pictures/expansion-test
            -P ${CMAKE_SOURCE_DIR}/tools/pictures/TestExpansion.cmake)
endif()
