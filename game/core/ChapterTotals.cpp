/*
 * Rebuilds one saved star total per twelve-level chapter from the per-level best stars, so
 * repeating it never counts a star twice.
 */
#include "game/core/ChapterTotals.h"

#include "engine/save/SaveStore.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SaveKeys.h"
#include "game/core/SavedCount.h"

namespace game {

// Both bounds are inclusive; a first above last gives 0.
int SumOfBestStars(const engine::SaveStore& store, int first, int last) {
  int sum = 0;
  for (int level = first; level <= last; ++level) sum = saved_count::SaturatingAdd(sum, store.GetInt(keys::LevelStars(level)));
  return sum;
}

void WriteChapterTotals(engine::SaveStore& store) {
  constexpr int n = levels::kLevelsPerChapter;
  store.SetInt(keys::kTotalOne, SumOfBestStars(store, 1, n));
  // With n = 12 this covers levels 13 to 24.
  store.SetInt(keys::kTotalTwo, SumOfBestStars(store, n + 1, 2 * n));
  store.SetInt(keys::kTotalThree, SumOfBestStars(store, 2 * n + 1, 3 * n));
}

}  // namespace game
