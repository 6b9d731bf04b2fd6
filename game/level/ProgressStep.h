#pragma once
// What leaving a level's result through the next-level or home button saves: the story stage
// (when the level closes the current story chapter), "TotalLevel" and "nowLevel". The next-level
// rule skips the bonus levels 12 and 24 after 11 and 23 and offers 35 again after 35.
#include <string_view>

namespace engine {
class SaveStore;
}

namespace game {

class ProgressStep {
 public:
  // The level that follows `level` when the stored value it is judged by is `stored`.
  static int NextLevel(int stored, int level);
  // The story stage after leaving the scene `sceneName` at `stage`: one more when the pair
  // (stage, scene) is (1, "1"), (2, "13"), (3, "23"), (4, "25") or (5, "35").
  static int StoryStageAfter(int stage, std::string_view sceneName);
  // The whole step for the scene `sceneName`.
  static void Run(engine::SaveStore& store, std::string_view sceneName);
};

}  // namespace game
