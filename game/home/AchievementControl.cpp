/*
 * Turns an achievement row's tag and object name into titles, progress, a button state and a
 * payout. The tag picks a Goal from a table, so one code path serves the four repeating
 * achievements, and a tag without a Goal takes the claim-once path. AchievementData holds the live
 * targets and pushes counter and target in through Data. A claim runs from Get to RaiseTarget or
 * MarkClaimed and then to Pay, so the new target or the claimed flag is saved before the reward is
 * paid.
 */
#include "game/home/AchievementControl.h"

#include <glm/glm.hpp>

#include "engine/save/SaveSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"
#include "game/core/SavedCount.h"
#include "game/home/AchievementData.h"
#include "game/home/CanvasControl.h"

namespace game {

namespace {

constexpr const char* kClaimSound = "achievement";
constexpr glm::vec4 kOpenColor{1.0f, 249.0f / 255.0f, 207.0f / 255.0f, 1.0f};
constexpr glm::vec4 kClaimedColor{253.0f / 255.0f, 228.0f / 255.0f, 1.0f, 1.0f};

// A title is `before` + the target + `after`.
struct Title {
  const char* before;
  const char* after;
  // With(20) on the English enemy title gives "Kill 20 enemies in any levels."; the spaces around
  // the number belong to the two parts.
  std::string With(int target) const { return before + std::to_string(target) + after; }
};

DataManager* Manager() { return DataManager::dataManager.get(); }
bool Chinese() { return Manager() && Manager()->languageIsChinese; }

void Show(engine::GameObject& row, std::string_view child, bool shown) {
  if (engine::GameObject* marker = row.FindChild(child)) marker->SetActive(shown);
}

}  // namespace

// A repeating achievement: where its target lives, how far a claim moves it, which counter it
// measures, and its titles.
struct AchievementControl::Goal {
  std::string_view tag;
  std::string_view targetKey;
  int step;
  std::string_view counterKey;
  // Member pointers let RaiseTarget read and reload the target of whichever goal it is given, with
  // no branch per tag.
  int AchievementData::*target;
  int (AchievementData::*reread)();
  // Stands in for the target when there is no AchievementData, or when no target has been saved
  // yet.
  int firstTarget;
  Title chineseAtStart;
  Title chineseClaimed;
  Title english;
};

// Returns null for a tag without a repeating goal, which Get takes as a claim-once row. The table
// is static, so a returned pointer stays valid after the call.
const AchievementControl::Goal* AchievementControl::GoalOf(std::string_view tag) {
  static const Goal kGoals[] = {
      {kEnemyTag, keys::kEnemyTarget, 10, keys::kEnemyNum, &AchievementData::enemy, &AchievementData::GetEnemy,
       keys::kFirstEnemyTarget, {"击杀敌人 ", " 个."}, {"杀死敌人 ", " 个."}, {"Kill ", " enemies in any levels."}},
      {kWaterTag, keys::kWaterTarget, 10, keys::kWaterNum, &AchievementData::water, &AchievementData::GetWater,
       keys::kFirstWaterTarget, {"找到水池", "个."}, {"找到水池 ", " 个."}, {"Find ", " headwaters."}},
      {kAttackTag, keys::kAtkTank, 5, keys::kAtkNum, &AchievementData::atkTank, &AchievementData::GetAtkTank,
       keys::kFirstAtkTank, {"升级攻击力", "次."}, {"升级攻击力 ", " 次."}, {"Upgrade your ATK for ", " times."}},
      {kHealthTag, keys::kHpTank, 5, keys::kHpNum, &AchievementData::hpTank, &AchievementData::GetHpTank,
       keys::kFirstHpTank, {"升级血量", "次."}, {"升级血量 ", " 次."}, {"Upgrade your HP for ", " times."}},
  };
  for (const Goal& goal : kGoals)
    if (goal.tag == tag) return &goal;
  return nullptr;
}

std::string AchievementControl::ProgressText(int data, int count) {
  return "（" + std::to_string(data) + "/" + std::to_string(count) + "）";
}

std::string AchievementControl::StartTitle(std::string_view tag, int target, bool chinese) {
  // The star title has no number in it, so target is ignored here.
  if (tag == kStarTag) return chinese ? "获得所有星星" : "get all Stars";
  const Goal* goal = GoalOf(tag);
  if (!goal) return {};
  return (chinese ? goal->chineseAtStart : goal->english).With(target);
}

std::string AchievementControl::ClaimedTitle(std::string_view tag, int target, bool chinese) {
  const Goal* goal = GoalOf(tag);
  if (!goal) return {};
  return (chinese ? goal->chineseClaimed : goal->english).With(target);
}

void AchievementControl::Reflect(engine::Reflector& r) {
  r.Field("coin", coin);
  r.Operation("Get", [this] { Get(); });
}

void AchievementControl::Awake() {
  engine::GameObject& row = gameObject();
  if (engine::GameObject* label = row.FindChild("TaskName")) nameText = label->GetComponent<engine::Text>();
  if (engine::GameObject* label = row.FindChild("TaskNum")) numText = label->GetComponent<engine::Text>();
  if (engine::GameObject* label = row.FindChild("reward/Text")) rewardText = label->GetComponent<engine::Text>();
  // The claim is stored under the row's object name, so renaming the object makes a claimed row
  // look unclaimed.
  if (engine::Save().GetString(row.name) == keys::kClaimedFlag) {
    UpdateAchievementBtn(kClaimed);
    row.SetAsLastSibling();
  }
}

void AchievementControl::Start() {
  const std::string& tag = gameObject().tag;
  // Reaches StartTitle only for tags without a goal. For an unknown tag the title comes back
  // empty, and the row keeps the text it already has.
  int target = AchievementData::kAllStars;
  if (const Goal* goal = GoalOf(tag)) {
    AchievementData* data = AchievementData::achievementData.get();
    target = data ? data->*goal->target : goal->firstTarget;
  }
  const std::string title = StartTitle(tag, target, Chinese());
  if (!title.empty() && nameText) nameText->text = title;
}

void AchievementControl::Data(int data, int count) {
  if (numText) numText->text = ProgressText(data, count);
  if (rewardText) rewardText->text = "+" + std::to_string(coin);
  // With 7 of 10 the row is in progress, with 10 of 10 it is claimable. A claimed row that has
  // reached its count matches neither branch and keeps the claimed look from Awake or MarkClaimed.
  if (data < count) UpdateAchievementBtn(kInProgress);
  else if (engine::Save().GetString(gameObject().name) != keys::kClaimedFlag) UpdateAchievementBtn(kClaimable);
}

void AchievementControl::UpdateAchievementBtn(int state) {
  // A state outside 0 to 2 leaves the row as it is.
  if (state < kInProgress || state > kClaimed) return;
  engine::GameObject& row = gameObject();
  Show(row, "Progressing...", state == kInProgress);
  Show(row, "Get", state == kClaimable);
  Show(row, "Complete", state == kClaimed);
  // Only the claimed state touches the reward, and no other state shows it again.
  if (state == kClaimed) Show(row, "reward", false);
  const glm::vec4& colour = state == kClaimed ? kClaimedColor : kOpenColor;
  if (nameText) nameText->color = colour;
  if (numText) numText->color = colour;
}

// Does not check the state itself: it relies on the "Get" object being shown only while the row is
// claimable.
void AchievementControl::Get() {
  AudioManager::Sound(kClaimSound);
  if (const Goal* goal = GoalOf(gameObject().tag)) RaiseTarget(*goal);
  else MarkClaimed();
  Pay();
}

void AchievementControl::RaiseTarget(const Goal& goal) {
  AchievementData* data = AchievementData::achievementData.get();
  engine::SaveStore& save = engine::Save();
  const int current = data ? data->*goal.target : save.GetInt(goal.targetKey, goal.firstTarget);
  // One claim moves the target by one step, however far ahead the counter is: with a target of 10,
  // a step of 10 and a counter of 35, the new target is 20.
  save.SetInt(goal.targetKey, saved_count::SaturatingAdd(current, goal.step));
  // Reading the target back through the getter also renews the field in AchievementData, which the
  // next UpdateData compares the counter with.
  const int target = data ? (data->*goal.reread)() : save.GetInt(goal.targetKey);
  if (nameText) nameText->text = ClaimedTitle(goal.tag, target, Chinese());
  // Called for its progress text; the state it picks is replaced below.
  Data(save.GetInt(goal.counterKey), target);
  // Even when the counter already reaches the new target: the row turns claimable again only at
  // the next refresh.
  UpdateAchievementBtn(kInProgress);
}

void AchievementControl::MarkClaimed() {
  // Awake looks for this flag at the next start and restores the claimed look and the place at the
  // end of the list.
  engine::Save().SetString(gameObject().name, keys::kClaimedFlag);
  UpdateAchievementBtn(kClaimed);
  gameObject().SetAsLastSibling();
}

void AchievementControl::Pay() {
  const std::string& name = gameObject().name;
  if (name == kStarRow) {
    // Owned as soon as the row is marked claimed: a game closed on the reward panel, before its
    // button is pressed, must not lose the skin the row can never pay again.
    DataManager* manager = Manager();
    // Only a locked skin is written as unlocked, so a skin in any other state keeps that state.
    if (manager && manager->ReadSkinData(kStarRewardSkin) == DataManager::kSkinLocked)
      manager->SaveUnlockSkinData(kStarRewardSkin);
    if (AchievementData* data = AchievementData::achievementData.get()) data->Get();
  } else {
    // Every row name other than kHealthRow and kStarRow pays fertilizer.
    PayCurrency(name == kHealthRow ? keys::kHeart : keys::kFertilizer, name == kHealthRow);
  }
}

void AchievementControl::PayCurrency(std::string_view key, bool hearts) {
  saved_count::Add(key, coin);
  DataManager* data = Manager();
  // The payout went into the save, so the manager has to read it again before its cached total is
  // used below.
  if (data) {
    if (hearts) data->ReadTotalHeartData();
    else data->ReadTotalFertilizerData();
  }
  const int total = data ? (hearts ? data->totalHeart : data->totalFertilizer) : engine::Save().GetInt(key);
  CanvasControl* hub = CanvasControl::_canvasControl.get();
  if (!hub) return;
  // Totals above the limit are shown shortened, and without a data manager nothing can run the
  // roll; in both cases the hub just redraws its counter.
  if (total > CanvasControl::kLargestPlainCounter || !data) {
    if (hearts) hub->UpdateHeartUI();
    else hub->UpdateFertilizerUI();
    return;
  }
  engine::Text* counter = (hearts ? hub->heartText : hub->fertilizerText).get();
  // The roll starts at the value before the payout: with coin 50 and a new total of 250 it runs
  // from 200 to 250.
  if (counter) data->FertilizerDigitalScrolling(*counter, total - coin, total, kRollSeconds);
}

}  // namespace game
