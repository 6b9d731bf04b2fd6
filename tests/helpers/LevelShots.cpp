// Plays into a real level in a window, as a player past the first story does, and writes one
// moment of it to a PNG:
//   level_shots --shot enemy-bar|hit|help|video-wait|skip-wait --out FILE
// enemy-bar:  an enemy before the hero, its health bar after one hit;
// hit:        a close-up in level 9 two frames after a hit: the white flash, the bar trembling;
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

#include "engine/nav/NavMeshAgent.h"
#include "engine/base/ArgumentList.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterGameComponents.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/ComfortSettings.h"
#include "game/core/SaveKeys.h"
#include "game/level/LivingEntity.h"
#include "game/level/PlayerControl.h"
#include "tests/helpers/LaunchWithoutAds.h"
#include "tests/helpers/ShotWindow.h"

namespace {

using Player = shots::ShotWindow;

// The enemy nearest the hero, stopped a few metres before it where the camera looks, and hit once;
// the shot is taken framesAfter frames later.
bool HitAnEnemyBeforeTheHero(Player& player, float ahead, int framesAfter) {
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
  glm::vec3 forward = camera->transform().forward();
  forward.y = 0;
  forward = glm::normalize(forward);
  nearest->transform().SetPosition(hero->transform().position() + forward * ahead + glm::vec3(2.5f, 0, 0));
  nearest->transform().LookAt(hero->transform().position());
  auto* entity = nearest->GetComponent<game::LivingEntity>();
  if (!entity) return false;
  if (framesAfter > 3) {
    entity->Attack(entity->maxHealth * 0.35f);
    return player.Frames(framesAfter);
  }
  // Settled first, so only the hit's own movement shows.
  if (!player.Frames(30)) return false;
  entity->Attack(entity->maxHealth * 0.35f);
  return player.Frames(framesAfter);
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
  const engine::ArgumentList args(argc, argv, {"--shot", "--out", "--ui-scale", "--margin-dp", "--dpi", "--cutout"});
  const std::string what = args.value("--shot", "enemy-bar"), out = args.value("--out");
  const bool leftHanded = args.flag("--left-handed"), drawSafeArea = args.flag("--draw-safe-area");
  const int uiScale = std::atoi(args.value("--ui-scale", "100").c_str());
  const int marginDp = std::atoi(args.value("--margin-dp", "0").c_str());
  const float dpi = float(std::atof(args.value("--dpi", "0").c_str()));
  engine::ScreenInsets cutout;
  std::sscanf(args.value("--cutout", "0,0,0,0").c_str(), "%d,%d,%d,%d", &cutout.left, &cutout.top, &cutout.right,
              &cutout.bottom);
  Player player("level_shots", args, game::RegisterGameComponents);
  if (!player.isOpen()) return 1;
  player.SetFramesAfterTap(1);
  engine::Engine& engine = player.engine();
  if (dpi > 0) engine.Get<engine::Screen>().SetDpi(dpi);
  engine.Get<engine::Screen>().SetSafeAreaInsets(cutout);
  auto& comfort = engine.Get<game::ComfortSettings>();
  comfort.SetLeftHanded(leftHanded);
  comfort.SetUiScalePercent(uiScale);
  comfort.SetSafeMarginDp(marginDp);
  const int kLevel = what == "skip-wait" ? 13 : what == "hit" ? 9 : 3;
  engine::Save().SetInt(game::keys::kStoryStage, 2);
  engine::Save().SetInt(game::keys::kNowLevel, kLevel);
  engine::Save().SetInt(game::keys::kTotalLevel, kLevel);
  if (!shots::LaunchGameWithoutAds(player)) return 1;
  player.WaitForScene([](const std::string& scene) { return scene.starts_with("Home"); });
  engine.scenes().LoadSceneAsync(kLevel);
  player.WaitForScene(std::to_string(kLevel));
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
  } else if (what == "hit") {
    ready = HitAnEnemyBeforeTheHero(player, 5.0f, 2);
  } else {
    ready = HitAnEnemyBeforeTheHero(player, 7.0f, 60);
  }
  if (drawSafeArea) {
    DrawSafeArea(engine);
    player.Frames(2);
  }
  if (!ready) return player.Fail("the level has no hero, camera or enemy to show");
  return player.Save(out) ? 0 : 1;
}
