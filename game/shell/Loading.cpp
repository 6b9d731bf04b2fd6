#include "game/shell/Loading.h"

#include <charconv>

#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/HomeScene.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {

constexpr int kFirstLaunchStage = 1;
// A held load reports 0.9 at most; from there the scene only waits for its release.
constexpr float kReadyProgress = 0.9f;
constexpr float kSecondsShownReady = 2;

}  // namespace

void Loading::Reflect(engine::Reflector& r) {
  r.Field("slider", slider);
  r.Field("text", text);
}

void Loading::Start() { StartCoroutine(Load()); }

engine::Coroutine Loading::Load() {
  // By the next step every component of this scene has had its Start, so the data manager's
  // language test has run whichever of the two started first.
  co_await engine::NextFrame{};
  StartLoadingNextScene();
  while (!_operation->isDone()) {
    const float progress = _operation->progress();
    Show(progress, PercentText(progress));
    if (progress >= kReadyProgress) {
      Show(1, "100%");
      CallAfter(kSecondsShownReady, [this] { Loads(); });
    }
    co_await engine::NextFrame{};
  }
}

void Loading::StartLoadingNextScene() {
  engine::SaveStore& save = engine::Save();
  if (!save.HasKey(keys::kStoryStage)) save.SetInt(keys::kStoryStage, kFirstLaunchStage);
  engine::SceneManager& scenes = engine::Engine::current().scenes();
  if (save.GetInt(keys::kStoryStage) == kFirstLaunchStage) {
    _operation = scenes.LoadSceneAsync(levels::kFirstLevel);
    save.SetInt(keys::kNowLevel, levels::kFirstLevel);
  } else {
    _operation = scenes.LoadSceneAsync(HomeSceneName());
  }
  _operation->allowSceneActivation = false;
}

void Loading::Loads() {
  if (_operation) _operation->allowSceneActivation = true;
}

void Loading::Show(float value, const std::string& percent) {
  if (slider) slider->SetValue(value);
  if (text) text->text = percent;
}

std::string Loading::PercentText(float progress) {
  const float percent = progress * 100.0f;
  char digits[32];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, percent);
  if (error != std::errc()) return "%";
  return std::string(digits, end) + "%";
}

}  // namespace game
