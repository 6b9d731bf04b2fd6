/*
 * Finds a scene's file by name, has SceneFileParser turn it into a description, and wraps that in
 * a PreparedJsonScene that owns it. A missing file or a failed parse gives null instead.
 */
#include "engine/data/JsonSceneSource.h"

#include <fmt/format.h>

#include "engine/data/PreparedJsonScene.h"
#include "engine/data/SceneFileParser.h"

namespace engine {

std::unique_ptr<PreparedScene> JsonSceneSource::Prepare(const std::string& sceneName, std::string& error) {
  std::string path = folder_ + sceneName;
  auto file = files_->Read(path, {".json"});
  if (!file) {
    error = fmt::format("{}.json: no such file in {}", path, files_->Describe());
    return nullptr;
  }
  SceneFileParser parser(*files_);
  auto description = parser.ParseScene(*file, error);
  if (!description) return nullptr;
  return std::make_unique<PreparedJsonScene>(std::move(*description));
}

}  // namespace engine
