// Plays a launch as a player sees it and writes three screenshots into a folder: the loading
// screen, the home hub it leads to, and the level map opened with a tap on its button.
//   home_screenshots --out DIR [--language en|zh] [--second-hub]
// The save is in memory: a player part way through the first chapter (with level 25 won for
// --second-hub), so the hub shows totals, counters and open, locked and starred levels. Today's
// sign-in reward is already claimed, so the calendar does not cover the hub.
//   home_screenshots --out DIR [--language en|zh] --panels
// instead writes the upgrade panel, the achievement list and the skin-reward panel of a player
// who has won every level: the all-stars row claimed, the enemy row ready to claim.
#include <cstdio>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/data/BuildList.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Display.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterGameComponents.h"
#include "game/core/ChapterTotals.h"
#include "game/core/SaveKeys.h"
#include "game/home/AchievementData.h"
#include "game/home/CanvasControl.h"
#include "../game/home/HubPanels.h"

namespace {

namespace keys = game::keys;

void SeedProgress(engine::SaveStore& save, bool secondHub, engine::LocalTime now) {
  save.SetInt(keys::kStoryStage, secondHub ? 5 : 2);
  const int stars[] = {3, 2, 3, 1, 2, 3, 3, 2};
  const int won = secondHub ? 30 : 8;
  for (int level = 1; level <= won; ++level) {
    save.SetString(keys::LevelWon(level), keys::kWonFlag);
    save.SetInt(keys::LevelStars(level), stars[level % 8]);
  }
  game::WriteChapterTotals(save);
  save.SetInt(keys::kTotalLevel, won + 1);
  save.SetInt(keys::kFertilizer, secondHub ? 16400 : 1250);
  save.SetInt(keys::kHeart, secondHub ? 2300 : 340);
  save.SetInt(keys::kSignNum, 3);
  save.SetString(keys::kSignData, engine::WallClock::FormatIso(now));
}

void SeedFinishedGame(engine::SaveStore& save, engine::LocalTime now) {
  save.SetInt(keys::kStoryStage, 6);
  for (int level = 1; level <= 36; ++level) {
    save.SetString(keys::LevelWon(level), keys::kWonFlag);
    save.SetInt(keys::LevelStars(level), 3);
  }
  game::WriteChapterTotals(save);
  save.SetInt(keys::kTotalLevel, 36);
  save.SetInt(keys::kFertilizer, 260);
  save.SetInt(keys::kHeart, 40);
  save.SetInt(keys::kAttack, 20);
  save.SetInt(keys::kFertilizerMoney, 250);
  save.SetInt(keys::kAtkNum, 3);
  save.SetInt(keys::kHp, 105);
  save.SetInt(keys::kHeartMoney, 100);
  save.SetInt(keys::kHpNum, 1);
  save.SetInt(keys::kEnemyNum, 14);
  save.SetInt(keys::kWaterNum, 8);
  save.SetString("task5", keys::kClaimedFlag);
  save.SetInt(keys::kSignNum, 3);
  save.SetString(keys::kSignData, engine::WallClock::FormatIso(now));
}

void TapAt(engine::Engine& engine, const std::string& path) {
  engine::GameObject* button = engine::GameObject::Find(path);
  if (!button) return;
  glm::vec2 at = button->GetComponent<engine::RectTransform>()->ScreenCenter();
  auto& input = engine.Get<engine::Input>();
  input.QueuePointer({engine::PointerPhase::Down, 0, at, nullptr});
  engine.Frame(1.0 / 60);
  input.QueuePointer({engine::PointerPhase::Up, 0, at, nullptr});
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = ".", language = "en";
  bool secondHub = false, panels = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) out = argv[++i];
    else if (arg == "--language" && i + 1 < argc) language = argv[++i];
    else if (arg == "--second-hub") secondHub = true;
    else if (arg == "--panels") panels = true;
  }
  engine::RegisterEngineComponents();
  game::RegisterGameComponents();
  engine::Engine engine;
  engine.Get<engine::SystemLanguage>().SetOverride(language);
  const engine::LocalTime now = engine.Get<engine::WallClock>().Now();
  if (panels) SeedFinishedGame(engine::Save(), now);
  else SeedProgress(engine::Save(), secondHub, now);
  std::string error;
  if (!engine::BuildList::Configure(engine.scenes(), engine::AssetLocator::Default(), error)) {
    std::fprintf(stderr, "home_screenshots: %s\n", error.c_str());
    return 1;
  }
  auto display = engine::Display::Open({}, error);
  if (!display) {
    std::fprintf(stderr, "home_screenshots: %s\n", error.c_str());
    return 1;
  }
  engine.scenes().LoadScene(0);

  const std::string suffix = "-" + language + ".png";
  enum class Step { Loading, Home, Map, Upgrade, Achievements, Reward, Done } step = Step::Loading;
  double stepStarted = 0;
  auto shoot = [&](const std::string& name) {
    if (!display->SaveScreenshot(out + "/" + name + suffix, error)) std::fprintf(stderr, "home_screenshots: %s\n", error.c_str());
  };
  while (step != Step::Done && display->PumpEvents() && engine::Time::unscaledTime() < 30) {
    engine.Frame(1.0 / 60);
    const double now = engine::Time::unscaledTime();
    const std::string& scene = engine.scenes().activeScene().name();
    if (step == Step::Loading && now >= 1.0) {
      if (!panels) shoot("loading");
      step = Step::Home;
    } else if (panels && step == Step::Home && scene != "Loading") {
      if (stepStarted == 0) stepStarted = now;
      if (now - stepStarted >= 1.5) {
        // The buildings slide the bars away before their panels open.
        game::CanvasControl::_canvasControl->Show();
        game::testing::OpenUpgradePanel();
        stepStarted = now;
        step = Step::Upgrade;
      }
    } else if (step == Step::Upgrade && now - stepStarted >= 1.2) {
      shoot("upgrade");
      game::CanvasControl::_canvasControl->upgradePanel->SetActive(false);
      game::testing::OpenAchievementPanel();
      stepStarted = now;
      step = Step::Achievements;
    } else if (step == Step::Achievements && now - stepStarted >= 0.5) {
      shoot("achievements");
      game::AchievementData::achievementData->Get();
      stepStarted = now;
      step = Step::Reward;
    } else if (step == Step::Reward && now - stepStarted >= 1.6) {
      shoot("skin-reward");
      step = Step::Done;
    } else if (step == Step::Home && scene != "Loading") {
      if (stepStarted == 0) stepStarted = now;
      if (now - stepStarted >= 1.5) {
        shoot(secondHub ? "home-two" : "home-one");
        TapAt(engine, "Canvas/MainPanel/downPanel/Level");
        stepStarted = now;
        step = Step::Map;
      }
    } else if (step == Step::Map && now - stepStarted >= 1.4) {
      shoot(secondHub ? "level-map-later" : "level-map");
      step = Step::Done;
    }
    display->Present(false);
  }
  return step == Step::Done ? 0 : 1;
}
