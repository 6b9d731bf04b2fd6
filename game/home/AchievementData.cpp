/*
 * Keeps the current targets of the four repeating achievements and hands each row of the list its
 * counter and target. Awake publishes the instance and loads the targets, and Start does the first
 * refresh. Counters are read from the save at each refresh, but targets come from the fields, so
 * whoever saves a new target must also call its getter, as AchievementControl::RaiseTarget does.
 * Get opens the skin-reward panel, which CanvasControl::Get closes.
 */
#include "game/home/AchievementData.h"

#include <string>
#include <vector>

#include "engine/save/SaveSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/core/UiTweens.h"
#include "game/home/AchievementControl.h"

namespace game {

namespace tween = engine::tween;

namespace {

constexpr const char* kStarRewardText = "skin+1";

// Asks for the key itself, so a target that was never saved starts at first, while a stored value
// is returned whatever it is. Nothing is written here.
int ReadTarget(std::string_view key, int first) {
  engine::SaveStore& save = engine::Save();
  return save.HasKey(key) ? save.GetInt(key) : first;
}

}  // namespace

void AchievementData::Reflect(engine::Reflector& r) {
  r.Field("scrollRect", scrollRect);
  r.Field("atkTank", atkTank);
  r.Field("hpTank", hpTank);
  r.Field("water", water);
  r.Field("enemy", enemy);
  r.Field("getPanel", getPanel);
  r.Field("get", get);
  r.Field("aperture", aperture);
}

void AchievementData::Awake() {
  achievementData = this;
  LoadTargets();
}

void AchievementData::Start() { UpdateData(); }

void AchievementData::LoadTargets() {
  GetAtkTank();
  GetHpTank();
  GetWater();
  GetEnemy();
}

int AchievementData::GetAtkTank() { return atkTank = ReadTarget(keys::kAtkTank, keys::kFirstAtkTank); }
int AchievementData::GetHpTank() { return hpTank = ReadTarget(keys::kHpTank, keys::kFirstHpTank); }
int AchievementData::GetWater() { return water = ReadTarget(keys::kWaterTarget, keys::kFirstWaterTarget); }
int AchievementData::GetEnemy() { return enemy = ReadTarget(keys::kEnemyTarget, keys::kFirstEnemyTarget); }

void AchievementData::UpdateData() {
  if (!scrollRect || !scrollRect->content) return;
  engine::GameObject& content = scrollRect->content->gameObject();
  engine::SaveStore& save = engine::Save();
  // A claim in a row's Data may reorder the list; walk the rows as they stood.
  std::vector<engine::GameObject*> rows;
  for (size_t i = 0; i < content.childCount(); ++i) rows.push_back(content.child(i));
  for (engine::GameObject* row : rows) {
    AchievementControl* control = row->GetComponent<AchievementControl>();
    // Children without the component are passed over, and a row whose name matches none of the
    // names below keeps its texts and state.
    if (!control) continue;
    const std::string& name = row->name;
    if (name == AchievementControl::kEnemyRow) control->Data(save.GetInt(keys::kEnemyNum), enemy);
    else if (name == AchievementControl::kWaterRow) control->Data(save.GetInt(keys::kWaterNum), water);
    else if (name == AchievementControl::kAttackRow) control->Data(save.GetInt(keys::kAtkNum), atkTank);
    else if (name == AchievementControl::kHealthRow) control->Data(save.GetInt(keys::kHpNum), hpTank);
    else if (name == AchievementControl::kStarRow) {
      control->Data(save.GetInt(keys::kStars), kAllStars);
      // Must follow Data, which has just written "+" and the coin amount into the same text.
      if (control->rewardText) control->rewardText->text = kStarRewardText;
    }
  }
}

void AchievementData::Get() {
  if (!getPanel) return;
  getPanel->SetActive(true);
  if (auto* image = getPanel->GetComponent<engine::Image>()) UiTweens::Fade(*image, 1, kRevealSeconds);
  tween::Scale(getPanel->transform(), 1, kRevealSeconds);
  if (get) UiTweens::Pulse(get->transform());
  // The halo turns for good: -1 repeats the loop without end, and since a full turn ends where it
  // began, the restart shows no jump.
  if (aperture)
    tween::Rotate(aperture->transform(), {0, 0, 360}, kHaloTurnSeconds, tween::RotateMode::FullTurns)
        .SetEase(tween::Ease::Linear)
        .SetLoops(-1, tween::LoopType::Restart);
}

}  // namespace game
