/*
 * Builds one text line from the current save and an outcome: Describe joins two level entries and
 * two purse entries, and Purse extends Entry, so all four keys print by the same rule.
 */
#include "game/autoplay/SavedProgressLine.h"

#include "engine/save/SaveStore.h"
#include "game/core/SaveKeys.h"

namespace game {

std::string SavedProgressLine::Describe(const engine::SaveStore& store, int level, const AutoPlayer::Outcome& outcome) {
  return "saved: " + Entry(store, keys::LevelWon(level)) + ", " + Entry(store, keys::LevelStars(level)) + ", " +
         Purse(store, std::string(keys::kFertilizer), outcome.fertilizerPaid) + ", " +
         Purse(store, std::string(keys::kHeart), outcome.heartsPaid);
}

// "level" + N holds a text and "Level" + N an integer; a key shows whichever it holds.
std::string SavedProgressLine::Entry(const engine::SaveStore& store, const std::string& key) {
  // Tested first, so a missing key is not mistaken for a stored 0.
  if (!store.HasKey(key)) return key + " = absent";
  const std::string text = store.GetString(key);
  // An empty text means the value is read as an integer, so a stored 3 prints as "Level1 = 3".
  return key + " = " + (text.empty() ? std::to_string(store.GetInt(key)) : text);
}

std::string SavedProgressLine::Purse(const engine::SaveStore& store, const std::string& key, int paid) {
  return Entry(store, key) + " (+" + std::to_string(paid) + ")";
}

}  // namespace game
