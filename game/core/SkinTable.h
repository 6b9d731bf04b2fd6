#pragma once
// The twelve skins: how each is unlocked, what it costs, which saved key unlocks a skin won by
// progress (with the condition's text in both languages), and which bonus level offers which
// skin at its end. The shop, the data manager, a bonus level's skin offer and the level map all
// read it here, so a change to a skin is made once.
#include <optional>
#include <string_view>
#include <vector>

namespace game {

class SkinTable {
 public:
  static constexpr int kSkinCount = 12;
  // Ways of unlocking (the data manager's skinUnlockWay codes).
  static constexpr int kByVideos = 0;
  static constexpr int kByFertilizer = 1;
  static constexpr int kByProgress = 2;

  struct Skin {
    int unlockWay;
    // In fertilizer; skins not bought carry a token price that is never charged.
    int price;
  };
  struct Condition {
    int skin;
    // A saved key whose presence unlocks the skin ("Level" + N: level N won with a star).
    std::string_view key;
    std::string_view chinese;
    std::string_view english;
  };
  struct BonusSkin {
    int level;
    int skin;
  };

  static const std::vector<Skin>& Skins();
  static std::vector<int> UnlockWays();
  static std::vector<int> Prices();
  // The progress condition of a skin, or nullptr for a skin that has none.
  static const Condition* ConditionOf(int skin);
  // The bonus levels in level order, each with the skin its result offers.
  static const std::vector<BonusSkin>& BonusSkins();
  static std::optional<int> BonusLevelSkin(int level);
};

}  // namespace game
