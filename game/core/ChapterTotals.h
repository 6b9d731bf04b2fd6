#pragma once
// The star totals of the three chapters, recomputed from the best stars of every level after
// each win ("totalOne", "totalTwo", "totalThree"; missing levels count 0).
namespace engine {
class SaveStore;
}

namespace game {

// The sum of "Level" + N for N = first … last.
int SumOfBestStars(const engine::SaveStore& store, int first, int last);
void WriteChapterTotals(engine::SaveStore& store);

}  // namespace game
