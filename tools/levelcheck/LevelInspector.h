#pragma once
// Loads level scenes through the engine, as the game does, and tells what keeps one from being
// played to a win with all its stars: no goal tagged "Water", no way from the hero to the goal on
// the baked navigation mesh (a boss's gate counts as open, since the boss's death opens it, but
// the boss itself must be reachable), and quest tasks that do not exist or cannot be earned.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace levelcheck {

class LevelInspector {
 public:
  // Scenes and prefabs are looked up in roots, in order (the first holding a file wins).
  explicit LevelInspector(std::vector<std::filesystem::path> roots);
  ~LevelInspector();

  // Every fault of the scene scenes/<sceneName>.json, one sentence each; empty when it is sound.
  std::vector<std::string> Inspect(const std::string& sceneName);

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::filesystem::path> roots_;
};

}  // namespace levelcheck
