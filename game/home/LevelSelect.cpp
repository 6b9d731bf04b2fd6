/*
 * Works out from the saved wins what state a map button is in, then dresses and wires the button
 * to match. LockTest, run once from Start, sets isSelect and isAd; ShowOpen or ShowLocked then
 * attaches Selected, which reads the same flags on a tap. For a video the button leaves its name
 * in the ad facade, and the static SelectedAds later reads it there, so the answer does not depend
 * on which button's handler runs.
 */
#include "game/home/LevelSelect.h"

#include <algorithm>
#include <charconv>

#include "engine/data/Prefab.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/RewardHandlers.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SaveKeys.h"
#include "game/core/SkinTable.h"

namespace game {
namespace {

constexpr int kLastIndexOfFirstChapter = 12;
constexpr int kLastIndexOfSecondChapter = 23;

bool IsWon(int level) { return engine::Save().GetString(keys::LevelWon(level)) == keys::kWonFlag; }

void OpenLevel(int level) {
  // The level number doubles as the scene index: it is saved first and then read back as the scene
  // to load.
  engine::Save().SetInt(keys::kNowLevel, level);
  engine::Engine::current().scenes().LoadSceneAsync(engine::Save().GetInt(keys::kNowLevel));
}

}  // namespace

void LevelSelect::Reflect(engine::Reflector& r) {
  r.Field("isSelect", isSelect);
  r.Field("isAd", isAd);
  r.Field("locks", locks);
}

void LevelSelect::Awake() {
  // Every button of the map may ask; whichever answers reads the name the asking one left.
  RewardHandlers::Register(AdType::level, *this, [] { SelectedAds(); });
  _image = gameObject().GetComponent<engine::Image>();
  _button = gameObject().GetComponent<engine::Button>();
  // A bonus button keeps its waiting marker in front, so its star row is found by name.
  _stars = gameObject().FindChild(kStars);
  // Buttons without a child of that name use their first child as the star row.
  if (!_stars && gameObject().childCount() > 0) _stars = gameObject().child(0);
}

void LevelSelect::Start() { LockTest(); }

int LevelSelect::OpeningLevel(int siblingIndex) {
  // Index 12 holds level 13 (after 11) and index 23 level 25 (after 23): the bonus levels are
  // stepped over.
  if (siblingIndex <= kLastIndexOfFirstChapter) return siblingIndex - 1;
  // Index 13 holds level 14 and opens after 13, so here index and required level coincide. Past 23
  // they part again: index 24 holds level 26 and needs 25.
  if (siblingIndex <= kLastIndexOfSecondChapter) return siblingIndex;
  return siblingIndex + 1;
}

void LevelSelect::LockTest() {
  engine::GameObject* list = gameObject().parent();
  // The first button is recognised by name against child 1 and opened outright, because
  // OpeningLevel(1) gives 0, a level nobody can win.
  const bool firstOfList = list && list->childCount() > 1 && list->child(1)->name == gameObject().name;
  if (firstOfList) {
    isSelect = true;
  } else {
    if (IsWon(OpeningLevel(gameObject().siblingIndex()))) isSelect = true;
    ApplyBonusTest();
  }
  if (isSelect) ShowOpen();
  else ShowLocked();
}

void LevelSelect::ApplyBonusTest() {
  const int level = levels::ParseLevelNumber(gameObject().name);
  if (!SkinTable::BonusLevelSkin(level)) return;
  // For button 12, a win of 11 sets isAd and a win of 12 sets isSelect. The test only ever raises
  // flags, so it cannot undo the index test before it.
  if (IsWon(level - 1)) isAd = true;
  if (IsWon(level)) isSelect = true;
}

void LevelSelect::ShowOpen() {
  if (_image) _image->color = glm::vec4(1.0f);
  if (_button) {
    _button->SetEnabled(true);
    _button->onClick.AddListener([this] { Selected(); });
  }
  if (!_stars) return;
  const int stars = engine::Save().GetInt(keys::LevelStars(levels::ParseLevelNumber(gameObject().name)));
  // The clamp keeps the loop inside the row: a saved 5 on a row of three lights three stars, and a
  // negative value lights none.
  const int shown = std::clamp(stars, 0, static_cast<int>(_stars->childCount()));
  for (int i = 0; i < shown; ++i) _stars->child(static_cast<size_t>(i))->SetActive(true);
}

void LevelSelect::ShowLocked() {
  if (!locks.empty())
    if (auto overlay = engine::LoadPrefab(locks)) engine::GameObject::Instantiate(overlay->root(), &gameObject());
  if (!_button) return;
  _button->SetEnabled(isAd);
  if (isAd) _button->onClick.AddListener([this] { Selected(); });
}

void LevelSelect::Selected() {
  if (isSelect) {
    // A button whose name is no level number has no scene to start.
    if (const int level = levels::ParseLevelNumber(gameObject().name); level > 0) OpenLevel(level);
  }
  if (isAd) {
    if (AdMiddleware* ads = AdMiddleware::_adMiddleware.get()) {
      ads->levelName = gameObject().name;
      ads->ShowRewardAd(AdType::level);
    }
  }
}

void LevelSelect::SelectedAds() {
  AdMiddleware* facade = AdMiddleware::_adMiddleware.get();
  const std::string levelName = facade ? facade->levelName : std::string();
  int level = 0;
  const char* end = levelName.data() + levelName.size();
  // The whole name has to be digits of a number that fits: "12" opens level 12, while "12a" stops
  // early at the letter and is refused.
  auto [stop, error] = std::from_chars(levelName.data(), end, level);
  if (levelName.empty() || error != std::errc() || stop != end) {
    engine::log::Warn("ad reward: levelName \"{}\" is not a level number; no level opens", levelName);
    return;
  }
  OpenLevel(level);
}

}  // namespace game
