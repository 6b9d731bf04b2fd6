/*
 * Turns scene names into level numbers and maps levels to chapters, without any state of its own.
 */
#include "game/core/LevelNumbers.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game::levels {

int ParseLevelNumber(std::string_view sceneName) {
  int value = 0;
  const char* end = sceneName.data() + sceneName.size();
  auto [stop, error] = std::from_chars(sceneName.data(), end, value);
  // The whole name must be digits: "12" gives 12, while "12b" stops early and gives 0, as does a
  // number too large for an int.
  return error == std::errc() && stop == end ? value : 0;
}

const std::string& ActiveSceneName() { return engine::Engine::current().scenes().activeScene().name(); }

int ActiveLevelNumber() { return ParseLevelNumber(ActiveSceneName()); }

// 37, saved after the last win, gives 36; 0 gives 1.
int OfferedLevel(int totalLevel) { return std::clamp(totalLevel, kFirstLevel, kLastLevel); }

int ChapterOf(int level) {
  // The bounds are inclusive: 12 is chapter 1, 13 and 24 are chapter 2.
  if (level <= kLevelsPerChapter) return 1;
  if (level <= 2 * kLevelsPerChapter) return 2;
  return 3;
}

}  // namespace game::levels
