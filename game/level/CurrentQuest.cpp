/*
 * Turns the level's list of task prefabs into rows, ties each row to a goal by its name and
 * changes the row's picture once the goal is met. Awake creates and stacks the rows; Start then
 * reads them back, fills the progress labels and copies the row labels into the `text` lines. The
 * counts themselves live in UIControl, so whoever raises a count must do so before calling the
 * matching judging method here.
 */
#include "game/level/CurrentQuest.h"

#include "engine/data/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/level/UIControl.h"

namespace game {
namespace {

// The engine names a copy after its original followed by these seven characters.
constexpr std::string_view kCopySuffix = "(Clone)";

struct TaskName {
  std::string_view name;
  CurrentQuest::Kind kind;
  const char* chinese;
};

// Each name has to equal its template object's name exactly. A template renamed without changing
// this table becomes Kind::Unknown, and its row is shown but not tracked.
constexpr TaskName kTaskNames[] = {
    {"beat 2 enemies", CurrentQuest::Kind::Enemies, "打败2个敌人"},
    {"find 2 hearts", CurrentQuest::Kind::Hearts, "找到两个爱心"},
    {"clear in 180s", CurrentQuest::Kind::Time180, "180秒内过关"},
    {"clear in 300s", CurrentQuest::Kind::Time300, "300秒内过关"},
    {"clear in 600s", CurrentQuest::Kind::Time600, "600秒内过关"},
    {"defeat a boss", CurrentQuest::Kind::Boss, "打败boss"},
};

engine::Text* TextOn(engine::GameObject* object) { return object ? object->GetComponent<engine::Text>() : nullptr; }

engine::Ref<engine::Text> SpeedText(engine::GameObject& row) { return TextOn(row.FindChild("speed")); }

}  // namespace

void CurrentQuest::Reflect(engine::Reflector& r) {
  r.Field("enemyText", enemyText);
  r.Field("heartText", heartText);
  r.Field("enemyBossText", enemyBossText);
  r.Field("enemiesObj", enemiesObj);
  r.Field("heartObj", heartObj);
  r.Field("timesObj", timesObj);
  r.Field("enemyBossObj", enemyBossObj);
  r.Field("scrollRect", scrollRect);
  r.Field("starImage", starImage);
  r.Field("starNum", starNum);
  r.Field("times", times);
  r.Field("star", star);
  r.Field("task", task);
  r.Field("text", text);
  r.Field("isBoss", isBoss);
}

void CurrentQuest::Awake() {
  // Set before the early return, so the panel can be reached even when it has no place for rows.
  _currentQuest = this;
  engine::GameObject* rows = RowParent();
  if (!rows) return;
  for (const std::string& path : task)
    if (auto prefab = engine::LoadPrefab(path)) engine::GameObject::Instantiate(prefab->root(), rows);
  StackRows(*rows);
}

// Places rows from the top edge down, each half its height below the running top. In an area 300
// high, two rows of 100 get y = 150 − 50 = 100 and y = 50 − 50 = 0. Children without a
// RectTransform take no space.
void CurrentQuest::StackRows(engine::GameObject& rows) {
  auto* area = rows.GetComponent<engine::RectTransform>();
  float top = area ? area->sizeDelta.y / 2.0f : 0.0f;
  for (size_t i = 0; i < rows.childCount(); ++i) {
    auto* row = rows.child(i)->GetComponent<engine::RectTransform>();
    if (!row) continue;
    row->anchoredPosition = {row->anchoredPosition.x, top - row->sizeDelta.y / 2.0f};
    top -= row->sizeDelta.y;
  }
}

void CurrentQuest::Start() {
  if (engine::GameObject* rows = RowParent())
    for (size_t i = 0; i < rows->childCount(); ++i) TakeRow(*rows->child(i));
  CopyLabelsToWinPanel();
}

engine::GameObject* CurrentQuest::RowParent() const {
  if (!scrollRect || !scrollRect->content) return nullptr;
  return &scrollRect->content->gameObject();
}

// Remembers the row under its kind and starts its label from the level's current count, or 0
// without a level controller. If two rows share a kind, the later one replaces the earlier. The
// three time kinds share timesObj, and `times` holds the limit in seconds.
void CurrentQuest::TakeRow(engine::GameObject& row) {
  UIControl* level = UIControl::_uiControl.get();
  switch (KindOfRow(row.name)) {
    case Kind::Enemies:
      enemiesObj = &row;
      enemyText = SpeedText(row);
      SetProgress(enemyText, level ? level->enemyNum : 0, kEnemiesTarget);
      break;
    case Kind::Hearts:
      heartObj = &row;
      heartText = SpeedText(row);
      SetProgress(heartText, level ? level->heart : 0, kHeartsTarget);
      break;
    case Kind::Time180: timesObj = &row, times = 180; break;
    case Kind::Time300: timesObj = &row, times = 300; break;
    case Kind::Time600: timesObj = &row, times = 600; break;
    case Kind::Boss:
      enemyBossObj = &row;
      enemyBossText = SpeedText(row);
      SetProgress(enemyBossText, level ? level->enemyBoss : 0, kBossTarget);
      isBoss = true;
      break;
    case Kind::Unknown: break;
  }
}

// Line i takes the label of row i, so both lists must be in the same order. Lines beyond the last
// row keep their text. Within a row, child 1 is the label and child 0 the status picture that
// Change swaps.
void CurrentQuest::CopyLabelsToWinPanel() {
  engine::GameObject* rows = RowParent();
  const DataManager* data = DataManager::dataManager.get();
  const bool chinese = data && data->languageIsChinese;
  for (size_t i = 0; i < text.size(); ++i) {
    engine::Text* line = TextOn(text[i].get());
    if (!line || !rows || i >= rows->childCount()) continue;
    engine::GameObject* row = rows->child(i);
    Kind kind = KindOfRow(row->name);
    if (chinese && kind != Kind::Unknown) line->text = ChineseLabel(kind);
    else if (engine::Text* label = row->childCount() > 1 ? TextOn(row->child(1)) : nullptr) {
      // A localized row label keeps its text in the key, so the line takes the key as well.
      line->text = label->text;
      line->localizationKey = label->localizationKey;
    }
  }
}

// The limit itself still counts: 180 seconds passes a 180-second task. Each passing call adds a
// star, so judge the time once, when the level is won.
void CurrentQuest::Times() {
  UIControl* level = UIControl::_uiControl.get();
  if (timesObj && level && level->totalTime <= times) Change(*timesObj);
}

// Testing for equality rather than "at least" gives the star once as hearts add up: the second
// heart matches, a third does not. It relies on one call after each increase.
void CurrentQuest::Heart() {
  UIControl* level = UIControl::_uiControl.get();
  if (heartObj && level && level->heart == kHeartsTarget) Change(*heartObj);
}

void CurrentQuest::Enemy() {
  UIControl* level = UIControl::_uiControl.get();
  if (enemiesObj && level && level->enemyNum == kEnemiesTarget) Change(*enemiesObj);
}

void CurrentQuest::EnemyBoss() {
  UIControl* level = UIControl::_uiControl.get();
  if (enemyBossObj && level && level->enemyBoss == kBossTarget) Change(*enemyBossObj);
}

// The star is counted first, so a row without a status picture still earns it.
void CurrentQuest::Change(engine::GameObject& row) {
  starNum += 1;
  if (row.childCount() == 0) return;
  if (auto* status = row.child(0)->GetComponent<engine::Image>()) status->sprite = starImage;
}

void CurrentQuest::SetProgress(const engine::Ref<engine::Text>& label, int count, int target) {
  if (label) label->text = ProgressText(count, target);
}

std::string CurrentQuest::ProgressText(int count, int target) {
  return "（" + std::to_string(count) + "/" + std::to_string(target) + "）";
}

// Cuts seven characters off the end without checking what they are: "find 2 hearts(Clone)" becomes
// "find 2 hearts" and gives Kind::Hearts. Names shorter than the suffix are turned away first, as
// the subtraction would wrap around.
CurrentQuest::Kind CurrentQuest::KindOfRow(std::string_view rowName) {
  if (rowName.size() < kCopySuffix.size()) return Kind::Unknown;
  std::string_view name = rowName.substr(0, rowName.size() - kCopySuffix.size());
  for (const TaskName& task : kTaskNames)
    if (task.name == name) return task.kind;
  return Kind::Unknown;
}

const char* CurrentQuest::ChineseLabel(Kind kind) {
  for (const TaskName& task : kTaskNames)
    if (task.kind == kind) return task.chinese;
  return "";
}

bool CurrentQuest::ShowsSpriteNamed(std::string_view spritePath, std::string_view name) {
  size_t slash = spritePath.find_last_of('/');
  std::string_view file = slash == std::string_view::npos ? spritePath : spritePath.substr(slash + 1);
  // The folder is already gone here, so a dot in a folder name does no harm: "Sprites/game_12.png"
  // is reduced to "game_12".
  size_t dot = file.find_last_of('.');
  if (dot != std::string_view::npos) file = file.substr(0, dot);
  return file == name;
}

}  // namespace game
