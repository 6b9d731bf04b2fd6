// Scene and prefab files: the reader must turn any bytes into a description or an error, never a
// crash. Prefab placements inside the input resolve against the shipped assets, so mutations of a
// real scene reach the prefab expansion and its overrides.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/data/SceneFileParser.h"
#include "engine/res/AssetLocator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto files = engine::AssetLocator::FromFolders({PRICKLY_SOURCE_ASSETS});
  const engine::AssetFile file{"scenes/fuzz", "scenes/fuzz.json", "fuzz",
                               std::string(reinterpret_cast<const char*>(data), size)};
  std::string error;
  engine::SceneFileParser(*files).ParseScene(file, error);
  engine::SceneFileParser(*files).ParsePrefab(file, error);
  return 0;
}
