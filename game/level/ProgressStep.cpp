#include "game/level/ProgressStep.h"

#include <array>
#include <utility>

#include "engine/save/SaveStore.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SaveKeys.h"
#include "game/core/SkinTable.h"

namespace game {
namespace {

// The story stage each story level closes.
constexpr std::array<std::pair<int, std::string_view>, 5> kStageEnds{{
    {1, "1"}, {2, "13"}, {3, "23"}, {4, "25"}, {5, "35"}}};

}  // namespace

int ProgressStep::NextLevel(int stored, int level) {
  // The way on steps over a bonus level in the middle of the map (12 and 24); the last one is
  // played from its own card.
  const int following = stored + 1;
  if (following < levels::kLastLevel && SkinTable::BonusLevelSkin(following)) return level + 2;
  if (stored == 35) return level;
  return level + 1;
}

int ProgressStep::StoryStageAfter(int stage, std::string_view sceneName) {
  for (const auto& [end, scene] : kStageEnds)
    if (stage == end && sceneName == scene) return stage + 1;
  return stage;
}

void ProgressStep::Run(engine::SaveStore& store, std::string_view sceneName) {
  const int level = levels::ParseLevelNumber(sceneName);
  const int stage = store.GetInt(keys::kStoryStage);
  // The stage is written only when it moved on, so stage 2 in scene "5" leaves the key untouched.
  if (int advanced = StoryStageAfter(stage, sceneName); advanced != stage) store.SetInt(keys::kStoryStage, advanced);

  // The defaults differ on purpose of use: with no total saved, the comparison sees 0 while
  // NextLevel sees 1.
  const int totalOrOne = store.GetInt(keys::kTotalLevel, 1);
  const int totalOrZero = store.GetInt(keys::kTotalLevel);
  if (level >= totalOrZero) store.SetInt(keys::kTotalLevel, NextLevel(totalOrOne, level));

  const int now = store.GetInt(keys::kNowLevel, 1);
  store.SetInt(keys::kNowLevel, NextLevel(now, level));
}

}  // namespace game
