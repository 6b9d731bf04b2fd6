/*
 * Switches a level between its story canvas and its own objects. Start picks the side: a scene
 * name and saved stage that match a row of the schedule open that dialogue, anything else goes
 * straight to the level. Skipping a dialogue takes two steps joined by btnName: Skip stores the
 * dialogue's name and asks for a video, and the handler registered in Awake later looks that name
 * up and ends the dialogue. Closing the help either goes through ButtonControl or flies the page
 * back to its button here.
 */
#include "game/story/Plots.h"

#include "engine/platform/Log.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/RewardHandlers.h"
#include "game/core/LevelNumbers.h"
#include "game/core/UiTweens.h"
#include "game/core/SaveKeys.h"
#include "game/level/ButtonControl.h"
#include "game/story/NoviceTutorial.h"
#include "game/story/Plot.h"

namespace game {
namespace {

// The dialogues that open a level: at this story stage, in this level, the panel to show.
struct OpeningStory {
  int stage;
  std::string_view level;
  int panel;
};

constexpr OpeningStory kOpeningStories[] = {{1, "1", 0}, {2, "13", 2}, {4, "25", 5}};

// Gives nullptr for an empty parent or an index outside 0 to childCount - 1, so callers skip the
// step when the scene lacks that child.
engine::GameObject* ChildAt(const engine::Ref<engine::GameObject>& parent, int index) {
  if (!parent || index < 0 || static_cast<size_t>(index) >= parent->childCount()) return nullptr;
  return parent->child(static_cast<size_t>(index));
}

void FadeTo(engine::GameObject& object, float alpha, float seconds) {
  if (auto* image = object.GetComponent<engine::Image>()) UiTweens::Fade(*image, alpha, seconds);
}

}  // namespace

void Plots::Reflect(engine::Reflector& r) {
  r.Field("objects", objects);
  r.Field("canvas", canvas);
  r.Field("plotPanel", plotPanel);
  r.Field("helpPanel", helpPanel);
  r.Field("help", help);
  r.Field("btnName", btnName);
  r.Operation("Show", [this] { Show(); });
  r.Operation("Help", [this] { Help(); });
  r.Operation("HelpClose", [this] { HelpClose(); });
  r.Operation("Skip", [this] { Skip(); });
}

void Plots::Awake() {
  _plots = this;
  RewardHandlers::Register(AdType::skip, *this, [this] { SkipAds(); });
}

int Plots::StoryStage() { return engine::Save().GetInt(keys::kStoryStage); }

int Plots::OpeningPanel(std::string_view level, int stage) {
  // Stage and level must both match: stage 2 in level "13" gives panel 2, while stage 2 in level
  // "1" matches no row and gives kNoPanel.
  for (const OpeningStory& story : kOpeningStories)
    if (story.stage == stage && story.level == level) return story.panel;
  return kNoPanel;
}

void Plots::Start() {
  int panel = OpeningPanel(levels::ActiveSceneName(), StoryStage());
  if (panel == kNoPanel) {
    Show();
    return;
  }
  // Close touches only the story side, so the level's objects have to be hidden here.
  if (objects) objects->SetActive(false);
  Close(panel);
}

void Plots::Close(int index) {
  if (canvas) canvas->SetActive(true);
  if (engine::GameObject* dialogue = ChildAt(plotPanel, index)) dialogue->SetActive(true);
}

void Plots::Show() {
  if (objects) objects->SetActive(true);
  if (canvas) canvas->SetActive(false);
}

void Plots::SetLevelCanvasActive(bool active) {
  if (!objects) return;
  if (engine::GameObject* hud = objects->FindChild(kLevelCanvas)) hud->SetActive(active);
}

void Plots::Help() {
  if (!helpPanel) return;
  helpPanel->SetActive(true);
  FadeTo(*helpPanel, kHelpBackdropAlpha, kHelpSeconds);
  if (engine::GameObject* page = ChildAt(helpPanel, 0)) {
    // Both tweens start from the page's current state; after an earlier HelpClose that is scale 0
    // at the button, so the page grows out of it.
    engine::tween::Scale(page->transform(), 1.0f, kHelpSeconds);
    engine::tween::LocalMove(page->transform(), glm::vec3(0.0f), kHelpSeconds);
  }
}

void Plots::HelpClose() {
  // One panel serves both openings: one from the level's help button resumes the game as well.
  if (ButtonControl* buttons = ButtonControl::buttonControl.get(); buttons && buttons->helpOpenedByPlayer()) {
    buttons->HelpClose();
    return;
  }
  // The level comes back at once, under the closing page, not after it.
  if (StoryStage() == NoviceTutorial::kTutorialStage) {
    // Comes before HelpButtonPlace below, which needs the HUD active to lay it out.
    Show();
    NoviceTutorial::HelpClosed();
  }
  if (!helpPanel) return;
  FadeTo(*helpPanel, 0.0f, kHelpSeconds);
  engine::GameObject* page = ChildAt(helpPanel, 0);
  if (!page) return;
  engine::tween::Scale(page->transform(), 0.0f, kHelpSeconds);
  // The callback holds its own Ref and tests it, since the panel may be gone when the tween ends.
  // Deactivating the panel only then keeps the page visible during its flight.
  engine::Ref<engine::GameObject> panel = helpPanel;
  engine::tween::LocalMove(page->transform(), HelpButtonPlace(), kHelpSeconds).OnComplete([panel] {
    if (panel) panel->SetActive(false);
  });
}

glm::vec3 Plots::HelpButtonPlace() const {
  if (!help) return glm::vec3(0.0f);
  // A HUD that was hidden until now has not been laid out yet: its button is not in place.
  engine::Engine::current().Get<engine::CanvasSystem>().LayoutNow();
  glm::vec3 button = help->transform().localPosition;
  return {button.x, button.y, 0.0f};
}

void Plots::Skip() {
  engine::GameObject* pressed = engine::Engine::current().Get<engine::EventSystem>().currentSelectedGameObject();
  engine::GameObject* holder = pressed && pressed->parent() ? pressed->parent()->parent() : nullptr;
  if (!holder) {
    engine::log::Warn("Plots.Skip: no pressed skip button two levels below a dialogue; no video asked for");
    return;
  }
  // Stored before the request because the payout reads it; a later press overwrites it.
  btnName = holder->name;
  AdMiddleware::RewardAd(AdType::skip);
}

void Plots::SkipAds() {
  engine::GameObject* holder = engine::GameObject::Find(btnName);
  Plot* dialogue = holder ? holder->GetComponent<Plot>() : nullptr;
  // An unknown name and an object without a Plot both end here, so a late payout changes nothing.
  if (!dialogue) {
    engine::log::Warn("ad reward: no active dialogue \"{}\" to skip", btnName);
    return;
  }
  dialogue->SkipAds();
}

}  // namespace game
