// Plays into a real level in a window, as a player past the first story does, and writes one
// moment of it to a PNG:
//   level_shots --shot enemy-bar|help|video-wait|skip-wait --out FILE
// enemy-bar:  an enemy before the hero, its health bar after one hit;
// help:       the help panel opened from the level's help button, the game paused behind it;
// video-wait: the lose card after its restart button asked for a video none could show;
// skip-wait:  level 13's opening dialogue after its skip button asked for one;
// settings:   the settings card opened from the level's settings button;
// comfort:    the comfort panel opened from it;
// play:       the level as it is played, for the layout options below.
// Layout options (the device settings of a player, and the screen of a phone):
//   --left-handed  --ui-scale PERCENT  --margin-dp DP  --dpi DPI  --cutout LEFT,TOP,RIGHT,BOTTOM
//   --draw-safe-area  (tints the strips the controls keep out of)
//   --fullscreen      (the window takes the whole virtual screen, for a phone-shaped one)
// The save is in memory; advertisements never fill, so no card covers a shot.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/data/BuildList.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/Settings.h"
#include "engine/render/Display.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterGameComponents.h"
#include "game/ads/SimulatedAds.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/ComfortSettings.h"
#include "game/core/SaveKeys.h"
#include "game/level/LivingEntity.h"
#include "game/level/PlayerControl.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Player {
 public:
  Player(engine::Engine& engine, engine::Display& display) : engine_(engine), display_(display) {}

  bool Frames(int n) {
    for (int i = 0; i < n; ++i) {
      if (!display_.PumpEvents()) return false;
      engine_.Frame(kFrame);
      display_.Present(false);
    }
    return true;
  }
  void TapOn(const std::string& path) {
    engine::GameObject* o = engine::GameObject::Find(path);
    if (!o) return;
    const glm::vec2 at = o->GetComponent<engine::RectTransform>()->ScreenCenter();
    auto& input = engine_.Get<engine::Input>();
    input.QueuePointer({engine::PointerPhase::Down, 0, at, nullptr});
    Frames(1);
    input.QueuePointer({engine::PointerPhase::Up, 0, at, nullptr});
    Frames(1);
  }
  bool Until(const std::function<bool()>& done, int frames = 6000) {
    for (int i = 0; i < frames && !done(); ++i)
      if (!Frames(1)) return false;
    return done();
  }

 private:
  engine::Engine& engine_;
  engine::Display& display_;
};

// The enemy nearest the hero, stopped a few metres before it where the camera looks, and hit once.
bool HitAnEnemyBeforeTheHero(Player& player) {
  game::PlayerControl* hero = game::PlayerControl::playerControl.get();
  engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
  if (!hero || !camera) return false;
  engine::GameObject* nearest = nullptr;
  float best = 1e9f;
  for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    const float d = glm::distance(enemy->transform().position(), hero->transform().position());
    if (d < best) best = d, nearest = enemy;
  }
  if (!nearest) return false;
  if (auto* agent = nearest->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
  glm::vec3 ahead = camera->transform().forward();
  ahead.y = 0;
  ahead = glm::normalize(ahead);
  nearest->transform().SetPosition(hero->transform().position() + ahead * 7.0f + glm::vec3(2.5f, 0, 0));
  nearest->transform().LookAt(hero->transform().position());
  auto* entity = nearest->GetComponent<game::LivingEntity>();
  if (!entity) return false;
  entity->Attack(entity->maxHealth * 0.35f);
  return player.Frames(60);
}

// A strip of the screen in pixels from the top-left, tinted on a canvas over everything.
void Strip(engine::GameObject* canvas, float x, float y, float w, float h, float screenHeight, float perPixel) {
  if (w <= 0 || h <= 0) return;
  engine::GameObject* strip = engine::GameObject::Create("Strip", canvas);
  auto* rt = strip->AddComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
  rt->anchoredPosition = glm::vec2(x, screenHeight - y - h) * perPixel;
  rt->sizeDelta = glm::vec2(w, h) * perPixel;
  auto* image = strip->AddComponent<engine::Image>();
  image->color = glm::vec4(1.0f, 0.15f, 0.3f, 0.35f);
  image->raycastTarget = false;
}

// The cut-out and the player's margin, as the layout keeps its controls out of them.
void DrawSafeArea(engine::Engine& engine) {
  const auto& screen = engine.Get<engine::Screen>();
  const engine::ScreenRect safe = screen.safeArea();
  const float margin = screen.DpToPixels(float(engine.Get<game::ComfortSettings>().safeMarginDp()));
  engine::GameObject* canvasObject = engine::GameObject::Create("SafeAreaShown");
  canvasObject->AddComponent<engine::RectTransform>();
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 29000;
  canvas->FitScreen(screen.width(), screen.height());
  const float perPixel = 1.0f / canvas->scaleFactor();
  const float w = float(screen.width()), h = float(screen.height());
  const float left = float(safe.x) + margin, top = float(safe.y) + margin;
  const float right = w - float(safe.x + safe.width) + margin, bottom = h - float(safe.y + safe.height) + margin;
  Strip(canvasObject, 0, 0, left, h, h, perPixel);
  Strip(canvasObject, w - right, 0, right, h, h, perPixel);
  Strip(canvasObject, left, 0, w - left - right, top, h, perPixel);
  Strip(canvasObject, left, h - bottom, w - left - right, bottom, h, perPixel);
}

}  // namespace

int main(int argc, char** argv) {
  std::string what = "enemy-bar", out;
  bool leftHanded = false, drawSafeArea = false, fullscreen = false;
  int uiScale = game::ComfortSettings::kDefaultUiScale, marginDp = 0;
  float dpi = 0;
  engine::ScreenInsets cutout;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool more = i + 1 < argc;
    if (arg == "--left-handed") leftHanded = true;
    else if (arg == "--fullscreen") fullscreen = true;
    else if (arg == "--draw-safe-area") drawSafeArea = true;
    else if (arg == "--shot" && more) what = argv[++i];
    else if (arg == "--out" && more) out = argv[++i];
    else if (arg == "--ui-scale" && more) uiScale = std::atoi(argv[++i]);
    else if (arg == "--margin-dp" && more) marginDp = std::atoi(argv[++i]);
    else if (arg == "--dpi" && more) dpi = float(std::atof(argv[++i]));
    else if (arg == "--cutout" && more)
      std::sscanf(argv[++i], "%d,%d,%d,%d", &cutout.left, &cutout.top, &cutout.right, &cutout.bottom);
  }
  engine::RegisterEngineComponents();
  game::RegisterGameComponents();
  engine::Engine engine;
  std::string error;
  auto display = engine::Display::Open({fullscreen}, error);
  if (!display) {
    std::fprintf(stderr, "level_shots: %s\n", error.c_str());
    return 1;
  }
  if (dpi > 0) engine.Get<engine::Screen>().SetDpi(dpi);
  engine.Get<engine::Screen>().SetSafeAreaInsets(cutout);
  auto& comfort = engine.Get<game::ComfortSettings>();
  comfort.SetLeftHanded(leftHanded);
  comfort.SetUiScalePercent(uiScale);
  comfort.SetSafeMarginDp(marginDp);
  engine.Get<engine::Settings>().Override("adConfigServer", "http://127.0.0.1:9");
  error = game::SimulatedAds::Install({"fill=never", "fill=never", true});
  if (!error.empty() || !engine::BuildList::Configure(engine.scenes(), engine::AssetLocator::Default(), error)) {
    std::fprintf(stderr, "level_shots: %s\n", error.c_str());
    return 1;
  }
  const int kLevel = what == "skip-wait" ? 13 : 3;
  engine::Save().SetInt(game::keys::kStoryStage, 2);
  engine::Save().SetInt(game::keys::kNowLevel, kLevel);
  engine::Save().SetInt(game::keys::kTotalLevel, kLevel);
  engine.scenes().LoadScene(0);
  Player player(engine, *display);
  const std::string level = std::to_string(kLevel);
  player.Until([&] { return engine.scenes().activeScene().name().starts_with("Home"); });
  engine.scenes().LoadSceneAsync(kLevel);
  player.Until([&] { return engine.scenes().activeScene().name() == level && !engine.scenes().isLoading(); });
  player.Frames(60 * 3);

  bool ready = true;
  if (what == "help") {
    player.TapOn("Level/Objects/Canvas/Help");
    // Open after a second; the clock then stands for as long as the panel is read.
    player.Frames(60 * 4);
  } else if (what == "settings" || what == "comfort") {
    player.TapOn("Level/Objects/Canvas/Set Up");
    if (what == "comfort") player.TapOn("Level/Objects/Canvas/SetUpPanel/Card/Comfort");
    player.Frames(20);
  } else if (what == "play") {
    player.Frames(20);
  } else if (what == "skip-wait") {
    player.TapOn("Level/StoryPanel/StoryCanvas/PlotPanel/Plot03/SkipCorner/Skip");
    player.Frames(40);
  } else if (what == "video-wait") {
    game::PlayerControl* hero = game::PlayerControl::playerControl.get();
    ready = hero != nullptr;
    if (hero) hero->Attack(1e6f);
    player.Frames(60 * 4);
    player.TapOn("Level/Objects/Canvas/LosePanel/Victory/Restart");
    player.Frames(40);
  } else {
    ready = HitAnEnemyBeforeTheHero(player);
  }
  if (drawSafeArea) {
    DrawSafeArea(engine);
    player.Frames(2);
  }
  if (!ready) {
    std::fprintf(stderr, "level_shots: the level has no hero, camera or enemy to show\n");
    return 1;
  }
  if (!display->SaveScreenshot(out, error)) {
    std::fprintf(stderr, "level_shots: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
