#pragma once
// One row of the achievement list. Its object name chooses the counter it shows and the
// currency it pays; its tag chooses its title and what a claim changes. The four repeating rows
// raise their target on every claim; a row with any other tag (the all-stars row) is claimed
// once, saved under its object name, and sinks to the end of the list.
//
// States: 0 in progress ("Progressing..." shown), 1 claimable ("Get" shown), 2 claimed
// ("Complete" shown, the reward hidden).
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class AchievementControl : public engine::Component {
 public:
  static constexpr int kInProgress = 0;
  static constexpr int kClaimable = 1;
  static constexpr int kClaimed = 2;
  static constexpr float kRollSeconds = 0.2f;
  // The skin the all-stars row pays.
  static constexpr int kStarRewardSkin = 10;

  // Row names.
  static constexpr std::string_view kEnemyRow = "task1";
  static constexpr std::string_view kWaterRow = "task2";
  static constexpr std::string_view kAttackRow = "task3";
  static constexpr std::string_view kHealthRow = "heart";
  static constexpr std::string_view kStarRow = "task5";
  // Row tags.
  static constexpr std::string_view kEnemyTag = "Enemy";
  static constexpr std::string_view kWaterTag = "Water";
  static constexpr std::string_view kAttackTag = "RewardATK";
  static constexpr std::string_view kHealthTag = "RewardHp";
  static constexpr std::string_view kStarTag = "Star";

  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> numText;
  engine::Ref<engine::Text> rewardText;
  // Currency paid per claim.
  int coin = 0;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  // Shows progress `data` of `count` and the reward, and the state that follows from them.
  void Data(int data, int count);
  void UpdateAchievementBtn(int state);
  // Bound to the row's claim button.
  void Get();

  // "（data/count）", full-width parentheses around an ordinary slash.
  static std::string ProgressText(int data, int count);
  // The title a row of this tag shows when it starts, and after a claim; empty for other tags.
  static std::string StartTitle(std::string_view tag, int target, bool chinese);
  static std::string ClaimedTitle(std::string_view tag, int target, bool chinese);

 private:
  struct Goal;
  static const Goal* GoalOf(std::string_view tag);

  void RaiseTarget(const Goal& goal);
  void MarkClaimed();
  void Pay();
  void PayCurrency(std::string_view key, bool hearts);
};

}  // namespace game
