// Plays a launch as a player sees it and writes three screenshots into a folder: the loading
// screen, the home hub it leads to, and the level map opened with a tap on its button.
//   home_screenshots --out DIR [--language en|zh] [--second-hub] [--fullscreen]
// (--fullscreen fills the virtual screen, to see the hub on a wider phone:
//  xvfb-run -a -s "-screen 0 2400x1080x24" build/debug/home_screenshots --fullscreen ...)
// With --route, the skin shop as a tap on the market stall opens it instead, after the hub shot:
//   --route shop         shop-locked: the skin shop with skin 2 (3000 fertilizer, more than the
//                        purse) tapped
//   --route worn         shop-worn: the skin shop after skin 4 has been bought and is worn
//   --route video        shop-video: the skin shop with skin 5 (three videos) tapped
// The save is in memory: a player part way through the first chapter (with level 25 won for
// --second-hub), so the hub shows totals, counters and open, locked and starred levels. Today's
// sign-in reward is already claimed, so the calendar does not cover the hub.
//   home_screenshots --out DIR [--language en|zh] --panels
// instead plays a player who has won every level through the greenhouse and the trophy: the
// upgrade panel (attack affordable, health not), then the skin-reward panel the all-stars row's
// claim opens, then the achievement list once that reward is taken (the star row claimed at the
// end, the enemy row ready to claim).
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/ArgumentList.h"
#include "engine/render/Camera.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/WallClock.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/RegisterGameComponents.h"
#include "game/core/ChapterTotals.h"
#include "game/core/SaveKeys.h"
#include "tests/helpers/ShotWindow.h"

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
  save.SetInt(keys::kSignNum, 3);
  save.SetString(keys::kSignData, engine::WallClock::FormatIso(now));
}

// A finger on the middle of a hub building, as the home camera shows it.
void TapBuilding(shots::ShotWindow& shots, const std::string& name, float height) {
  engine::GameObject* building = engine::GameObject::Find(name);
  engine::Camera* camera = engine::Camera::main();
  if (!building || !camera) return;
  const glm::vec3 point = camera->WorldToScreenPoint(building->transform().position() + glm::vec3(0, height, 0));
  shots.Tap({point.x, point.y});
}

// The steps of a route after the hub has shown: what to tap, how long to wait before the next,
// and the screenshot to take once the wait is over.
struct RouteStep {
  const char* building;  // a hub building to tap, or nullptr
  const char* widget;    // a widget to tap, or nullptr
  double waitAfter;
  const char* shot = nullptr;
};

std::vector<RouteStep> RouteSteps(const std::string& route) {
  const char* skinList = "Canvas/ShopPanel/bg/Skins/Content/";
  static const std::string skin2 = std::string(skinList) + "Skin2";
  static const std::string skin4 = std::string(skinList) + "Skin4";
  static const std::string skin5 = std::string(skinList) + "Skin5";
  if (route == "shop") return {{"Shop", nullptr, 3.2}, {nullptr, skin2.c_str(), 0.6, "shop-locked"}};
  if (route == "worn")
    return {{"Shop", nullptr, 3.2},
            {nullptr, skin4.c_str(), 0.4},
            {nullptr, "Canvas/ShopPanel/bg/unlockBtn/Price", 0.8, "shop-worn"}};
  if (route == "video") return {{"Shop", nullptr, 3.2}, {nullptr, skin5.c_str(), 0.6, "shop-video"}};
  return {};
}

// The greenhouse and the trophy of a finished game, each panel left by its return button.
std::vector<RouteStep> PanelSteps() {
  return {{"Upgrade", nullptr, 2.4, "upgrade"},
          {nullptr, "Canvas/UpgradePanel/return", 2.4},
          {"Achievement", nullptr, 2.4},
          {nullptr, "Canvas/AchievementPanel/Panel/List/Content/task5/Get", 1.6, "skin-reward"},
          {nullptr, "Canvas/AchievementRewardPanel/get", 0.6, "achievements"}};
}

}  // namespace

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {"--out", "--language", "--route"});
  const std::string out = args.value("--out", "."), language = args.value("--language", "en");
  const bool secondHub = args.flag("--second-hub"), panels = args.flag("--panels");
  const std::string route = args.value("--route");
  if (!route.empty() && RouteSteps(route).empty()) {
    std::fprintf(stderr, "home_screenshots: no route \"%s\" (shop, worn, video)\n", route.c_str());
    return 2;
  }
  shots::ShotWindow shots("home_screenshots", args, game::RegisterGameComponents);
  if (!shots.isOpen()) return 1;
  engine::Engine& engine = shots.engine();
  engine.Get<engine::SystemLanguage>().SetOverride(language);
  const engine::LocalTime now = engine.Get<engine::WallClock>().Now();
  if (panels) SeedFinishedGame(engine::Save(), now);
  else SeedProgress(engine::Save(), secondHub, now);
  if (!shots.LaunchGame()) return 1;

  const std::string suffix = "-" + language + ".png";
  enum class Step { Loading, Home, Map, Route, Done } step = Step::Loading;
  const std::vector<RouteStep> routeSteps = panels ? PanelSteps() : RouteSteps(route);
  size_t routeAt = 0;
  double stepStarted = 0;
  auto shoot = [&](const std::string& name) { shots.Save(out + "/" + name + suffix); };
  while (step != Step::Done && engine::Time::unscaledTime() < 30 && shots.Frames(1)) {
    const double now = engine::Time::unscaledTime();
    const std::string& scene = engine.scenes().activeScene().name();
    if (step == Step::Loading && now >= 1.0) {
      if (!panels) shoot("loading");
      step = Step::Home;
    } else if (step == Step::Home && scene != "Loading") {
      if (stepStarted == 0) stepStarted = now;
      if (now - stepStarted >= 1.5) {
        if (!panels) shoot(secondHub ? "home-two" : "home-one");
        stepStarted = now;
        if (routeSteps.empty()) {
          shots.TapOn("Canvas/MainPanel/downPanel/Level");
          step = Step::Map;
        } else {
          step = Step::Route;
          stepStarted = 0;
        }
      }
    } else if (step == Step::Route) {
      if (routeAt == 0 || now - stepStarted >= routeSteps[routeAt - 1].waitAfter) {
        if (routeAt > 0 && routeSteps[routeAt - 1].shot) shoot(routeSteps[routeAt - 1].shot);
        if (routeAt == routeSteps.size()) {
          step = Step::Done;
        } else {
          const RouteStep& next = routeSteps[routeAt++];
          if (next.building) TapBuilding(shots, next.building, 2.0f);
          if (next.widget) shots.TapOn(next.widget);
          stepStarted = now;
        }
      }
    } else if (step == Step::Map && now - stepStarted >= 1.4) {
      shoot(secondHub ? "level-map-later" : "level-map");
      step = Step::Done;
    }
  }
  return step == Step::Done ? 0 : 1;
}
