// glTF models: the document reader, the mesh reader and the animation clip reader must refuse
// malformed files (bad accessors, offsets past a buffer, wrong component types) with an error.
#include <tiny_gltf.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/anim/GltfClipReader.h"
#include "engine/render/GltfReader.h"
#include "engine/res/AssetLocator.h"
#include "engine/res/GltfFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto files = engine::AssetLocator::FromFolders({PRICKLY_SOURCE_ASSETS});
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The same bytes as a binary .glb and as a text .gltf: the two take different parsers.
  for (const char* name : {"fuzz.glb", "fuzz.gltf"}) {
    const engine::AssetFile file{"Models/fuzz", std::string("Models/") + name, "fuzz", bytes};
    tinygltf::Model model;
    std::string error;
    if (engine::GltfFile::Parse(file, *files, engine::GltfFile::Images::Skip, model, error))
      engine::ReadGltf(model, error);
    engine::GltfClipReader::Read(file, *files, error);
  }
  return 0;
}
