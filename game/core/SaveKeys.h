#pragma once
// The names of every saved key the game reads or writes, in one place, so that no screen spells a
// key of its own. Keys are case-sensitive: "Level11" (best stars) and "level11" (won) differ.
#include <string>
#include <string_view>

namespace game::keys {

// Level progress and story.
inline constexpr std::string_view kNowLevel = "nowLevel";
inline constexpr std::string_view kTotalLevel = "TotalLevel";
inline constexpr std::string_view kTotalOne = "totalOne";
inline constexpr std::string_view kTotalTwo = "totalTwo";
inline constexpr std::string_view kTotalThree = "totalThree";
inline constexpr std::string_view kStars = "Stars";
inline constexpr std::string_view kStoryStage = "Loading";

// Currencies.
inline constexpr std::string_view kHeart = "Heart";
inline constexpr std::string_view kFertilizer = "Fertilizer";

// Upgrades and their defaults.
inline constexpr std::string_view kAttack = "Attack";
inline constexpr int kDefaultAttack = 5;
inline constexpr std::string_view kHp = "Hp";
inline constexpr int kDefaultHp = 100;
inline constexpr std::string_view kFertilizerMoney = "FertilizerMoney";
inline constexpr int kDefaultFertilizerMoney = 100;
inline constexpr std::string_view kHeartMoney = "HeartMoney";
inline constexpr int kDefaultHeartMoney = 50;
inline constexpr std::string_view kAtkNum = "AtkNum";
inline constexpr std::string_view kHpNum = "HpNum";

// Achievements.
inline constexpr std::string_view kEnemyNum = "EnemyNum";
inline constexpr std::string_view kWaterNum = "WaterNum";
// The rising targets of the four repeating achievements, and the first target of each.
inline constexpr std::string_view kEnemyTarget = "Enemy";
inline constexpr int kFirstEnemyTarget = 10;
inline constexpr std::string_view kWaterTarget = "Water";
inline constexpr int kFirstWaterTarget = 10;
inline constexpr std::string_view kAtkTank = "AtkTank";
inline constexpr int kFirstAtkTank = 5;
inline constexpr std::string_view kHpTank = "HpTank";
inline constexpr int kFirstHpTank = 5;
// A one-time achievement is saved under its row's object name with this word once claimed.
inline constexpr std::string_view kClaimedFlag = "true";

// Daily sign-in: days claimed in the current seven-day calendar, and when the latest claim was.
inline constexpr std::string_view kSignNum = "signNum";
inline constexpr std::string_view kSignData = "signData";

// Settings: 0 is on (also when absent), 1 is off.
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kSound = "Sound";
inline constexpr int kSettingOn = 0;
inline constexpr int kSettingOff = 1;
// Never written; read with default 1 after an advertisement closes.
inline constexpr std::string_view kVoice = "Voice";

// The flag word of a won level.
inline constexpr std::string_view kWonFlag = "win";

// "level" + N: "win" once level N has been won.
inline std::string LevelWon(int level) { return "level" + std::to_string(level); }
// "Level" + N: the best star count of level N, absent until a win with a star.
inline std::string LevelStars(int level) { return "Level" + std::to_string(level); }
// "skin" + N: 0 locked, 1 owned, 2 worn.
inline std::string Skin(int skin) { return "skin" + std::to_string(skin); }

}  // namespace game::keys
