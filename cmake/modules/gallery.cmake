# The asset gallery (scenes/Gallery.json) and the size of what the build generates.
#
#   cmake --build --preset debug --target asset_size   prints the generated assets by kind
#
# gallery.scene_has_no_warnings runs the gallery headless through both of its pages: every
# model, sprite, prefab and field it names must load without a developer warning, so a broken
# path in a skin prefab or a renamed asset fails here.

set(GALLERY_ASSET_SIZE_SCRIPT ${CMAKE_SOURCE_DIR}/tools/asset-size/AssetSize.cmake)
add_custom_target(asset_size
  COMMAND ${CMAKE_COMMAND} -DASSETS=${PRICKLY_GENERATED_ASSETS} -P ${GALLERY_ASSET_SIZE_SCRIPT}
  DEPENDS ${GALLERY_ASSET_SIZE_SCRIPT}
  COMMENT "Measuring the generated assets"
  VERBATIM)
add_dependencies(asset_size assets)

if(PRICKLY_TESTS)
  add_test(NAME assets.size
           COMMAND ${CMAKE_COMMAND} -DASSETS=${PRICKLY_GENERATED_ASSETS} -P ${GALLERY_ASSET_SIZE_SCRIPT})
  set_tests_properties(assets.size PROPERTIES PASS_REGULAR_EXPRESSION "all: [0-9]+ files")

  # Seven seconds of game time show the models page, the pictures page and the models again.
  add_test(NAME gallery.scene_has_no_warnings
           COMMAND prickly-roam --headless --verbose --scene Gallery --quit-after 7
                   --save-dir ${CMAKE_BINARY_DIR}/test-saves/gallery)
  set_tests_properties(gallery.scene_has_no_warnings PROPERTIES
    PASS_REGULAR_EXPRESSION "scene: Gallery"
    FAIL_REGULAR_EXPRESSION "warning:|error:")
endif()
