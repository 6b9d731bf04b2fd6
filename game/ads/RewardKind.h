#pragma once
// The reward kind of a rewarded video: what the payout grants once it has been watched.
#include <string>

namespace game {

enum class AdType { shopSkin = 0, levelSkin = 1, coin = 2, level = 3, again = 4, skip = 5 };

inline constexpr int kAdTypeCount = 6;

// The kind's name as code spells it, or its number when it is none of the kinds.
inline std::string AdTypeName(AdType kind) {
  static constexpr const char* kNames[kAdTypeCount] = {"shopSkin", "levelSkin", "coin", "level", "again", "skip"};
  const int value = static_cast<int>(kind);
  return value >= 0 && value < kAdTypeCount ? kNames[value] : std::to_string(value);
}

}  // namespace game
