#pragma once
// The scenes the game ships, in build order, from the data file "scenes/build.json":
//   {"scenes": ["Loading", "1", "2", ..., "HomeOne"]}
// A scene's build index is its place in the list; its file is scenes/<name>.json.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/res/AssetLocator.h"

namespace engine {

class SceneManager;

class BuildList {
 public:
  static constexpr const char* kPath = "scenes/build";

  // The names in order; nullopt with error set (naming the file) when the file is missing, is not
  // JSON, or its list holds anything but distinct non-empty names.
  static std::optional<std::vector<std::string>> Read(const AssetLocator& files, std::string& error);

  // Sets the build list and a JsonSceneSource reading from files. On failure leaves scenes
  // untouched and returns false with error set.
  static bool Configure(SceneManager& scenes, std::shared_ptr<const AssetLocator> files, std::string& error);
};

}  // namespace engine
