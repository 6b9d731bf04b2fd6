#pragma once
// The reward kind of a rewarded video: what the payout grants once it has been watched.
namespace game {

enum class AdType { shopSkin = 0, levelSkin = 1, coin = 2, level = 3, again = 4, skip = 5 };

}  // namespace game
