/*
 * Fixed tables behind a few lookups: skins by position, unlock conditions by skin number and bonus
 * offers by level. The tables are built during static initialisation, so other static initialisers
 * must not call in here.
 */
#include "game/core/SkinTable.h"

#include <algorithm>

namespace game {
namespace {

// The position in the list is the skin number, which also forms the saved key, so rows must not be
// reordered. The row count has to match kSkinCount, and each kByProgress row needs an entry in
// kConditions.
const std::vector<SkinTable::Skin> kSkins{
    {SkinTable::kByVideos, 0},        // 0: the first skin, owned from the first visit
    {SkinTable::kByProgress, 2},      // 1
    {SkinTable::kByFertilizer, 3000}, // 2
    {SkinTable::kByProgress, 2},      // 3
    {SkinTable::kByFertilizer, 1000}, // 4
    {SkinTable::kByVideos, 1},        // 5
    {SkinTable::kByFertilizer, 1500}, // 6
    {SkinTable::kByVideos, 1},        // 7
    {SkinTable::kByFertilizer, 2000}, // 8
    {SkinTable::kByProgress, 2},      // 9
    {SkinTable::kByProgress, 2},      // 10
    {SkinTable::kByVideos, 1},        // 11
};

// Skin 10 is the achievement reward; winning the last level unlocks it in the shop as well.
const std::vector<SkinTable::Condition> kConditions{
    {1, "Level13", "达到12关", "Reach Level 12"},
    {3, "Level25", "达到24关", "Reach Level 24"},
    {9, "Level36", "达到36关", "Reach Level 36"},
    {10, "Level36", "完成成就任务", "Complete Achievement"},
};

// Skin 1 is offered at the end of level 12, while its shop condition looks for the key of level
// 13.
const std::vector<SkinTable::BonusSkin> kBonusSkins{{12, 1}, {24, 3}, {36, 9}};

}  // namespace

const std::vector<SkinTable::Skin>& SkinTable::Skins() { return kSkins; }

// Returns a new list in skin order, so a caller may change its copy freely.
std::vector<int> SkinTable::UnlockWays() {
  std::vector<int> ways;
  for (const Skin& skin : kSkins) ways.push_back(skin.unlockWay);
  return ways;
}

std::vector<int> SkinTable::Prices() {
  std::vector<int> prices;
  for (const Skin& skin : kSkins) prices.push_back(skin.price);
  return prices;
}

const SkinTable::Condition* SkinTable::ConditionOf(int skin) {
  auto it = std::find_if(kConditions.begin(), kConditions.end(), [skin](const Condition& c) { return c.skin == skin; });
  // Points into the static table, so the caller must not delete it.
  return it == kConditions.end() ? nullptr : &*it;
}

const std::vector<SkinTable::BonusSkin>& SkinTable::BonusSkins() { return kBonusSkins; }

std::optional<int> SkinTable::BonusLevelSkin(int level) {
  for (const BonusSkin& bonus : kBonusSkins)
    if (bonus.level == level) return bonus.skin;
  // An empty result rather than 0, because 0 is a valid skin number.
  return std::nullopt;
}

}  // namespace game
