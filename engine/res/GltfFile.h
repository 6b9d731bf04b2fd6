#pragma once
// Parses a glTF 2.0 resource for the readers of its parts (render meshes, animation clips). A
// .glb holds everything; a .gltf may name buffers and images by URI, as data: URIs or as files
// beside it, which are read through the same asset roots (so a phone reads them from its
// package too). A URI that leaves the asset roots reads as missing.
#include <string>

#include "engine/res/AssetFile.h"
#include "engine/res/AssetLocator.h"

namespace tinygltf {
class Model;
}

namespace engine {

class GltfFile {
 public:
  enum class Images { Decode, Skip };

  // false with error set when the file is not glTF or a part it names cannot be read.
  static bool Parse(const AssetFile& file, const AssetLocator& files, Images images, tinygltf::Model& out,
                    std::string& error);
};

}  // namespace engine
