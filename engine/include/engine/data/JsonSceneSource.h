#pragma once
// Scenes from JSON files: scene NAME is the file folder + NAME + ".json" among the asset roots
// ("scenes/HomeOne 1.json"). Prepare reads and expands the file on whatever thread calls it;
// the scene manager builds the result on the main thread.
#include <memory>
#include <string>

#include "engine/res/AssetLocator.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class JsonSceneSource final : public SceneSource {
 public:
  static constexpr const char* kSceneFolder = "scenes/";

  explicit JsonSceneSource(std::shared_ptr<const AssetLocator> files, std::string folder = kSceneFolder)
      : files_(std::move(files)), folder_(std::move(folder)) {}

  // Fails, naming the file, when it is missing or is not a scene file at all; problems inside
  // it are warnings that the build logs.
  std::unique_ptr<PreparedScene> Prepare(const std::string& sceneName, std::string& error) override;

 private:
  std::shared_ptr<const AssetLocator> files_;
  std::string folder_;
};

}  // namespace engine
