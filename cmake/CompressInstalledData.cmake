# Run by cmake --install. Scenes, prefabs, texts, models and fonts are kept gzip-compressed as
# "<name>.gz", which the game reads in their place (JSON and glTF binaries shrink to a tenth to a
# quarter). Pictures become palette pictures where pngquant (when installed) finds the palette
# version looks the same (quality 96 of 100 or better: the shaded faces, skins, cards and glows
# keep their look side by side at 1:1, and take a third of the bytes), then optipng (when
# installed) recompresses every picture losslessly.
file(GLOB_RECURSE compressible "${DATA_DIR}/*.json" "${DATA_DIR}/*.glb" "${DATA_DIR}/*.gltf" "${DATA_DIR}/*.otf")
foreach(file ${compressible})
  execute_process(COMMAND gzip -9 -n -f "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot compress ${file}")
  endif()
endforeach()

find_program(PNGQUANT pngquant)
file(GLOB_RECURSE pictures "${DATA_DIR}/*.png")
# The loading screen's wide sky and sun glow show the palette's dither as grain over the whole
# screen, so that picture keeps all its colours.
set(full_colour_pictures Sprites/loading_bg.png)
if(PNGQUANT AND pictures)
  foreach(picture ${pictures})
    file(RELATIVE_PATH name "${DATA_DIR}" "${picture}")
    list(FIND full_colour_pictures "${name}" kept)
    if(NOT kept EQUAL -1)
      continue()
    endif()
    # Exit status 98/99: the palette version would be larger or not good enough; the picture stays.
    execute_process(COMMAND ${PNGQUANT} --quality=96-100 --speed 1 --skip-if-larger --force
                            --output "${picture}" "${picture}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0 AND NOT status EQUAL 98 AND NOT status EQUAL 99)
      message(FATAL_ERROR "pngquant failed on ${picture}")
    endif()
  endforeach()
endif()

find_program(OPTIPNG optipng)
if(OPTIPNG AND pictures)
  execute_process(COMMAND ${OPTIPNG} -quiet -o2 -strip all ${pictures} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "optipng failed on the installed pictures")
  endif()
elseif(pictures)
  message(STATUS "optipng is not installed: pictures are installed as built")
endif()
