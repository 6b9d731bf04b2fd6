# Run by cmake --install. Scenes, prefabs, texts, models and fonts are kept gzip-compressed as
# "<name>.gz", which the game reads in their place (JSON and glTF binaries shrink to a tenth to a
# quarter); pictures are recompressed losslessly by optipng where it is installed (the same
# pixels in about a seventh less space).
file(GLOB_RECURSE compressible "${DATA_DIR}/*.json" "${DATA_DIR}/*.glb" "${DATA_DIR}/*.gltf" "${DATA_DIR}/*.otf")
foreach(file ${compressible})
  execute_process(COMMAND gzip -9 -n -f "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot compress ${file}")
  endif()
endforeach()

find_program(OPTIPNG optipng)
file(GLOB_RECURSE pictures "${DATA_DIR}/*.png")
if(OPTIPNG AND pictures)
  execute_process(COMMAND ${OPTIPNG} -quiet -o2 -strip all ${pictures} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "optipng failed on the installed pictures")
  endif()
elseif(pictures)
  message(STATUS "optipng is not installed: pictures are installed as built")
endif()
