#pragma once
// The whole game as a phone starts it: the real build list and scene files, the loading scene's
// long-lived services, and a player's fingers on the screen (taps and drags through the input
// layer, found by the event system as a touch would be). The configuration server never answers,
// so the first network serves; its advertisements never fill unless a test says otherwise, so no
// card covers the game and every run goes the same way.
#include <string>

#include "tests/game/home/HubTest.h"
#include "tests/game/story/DialogueOnScreen.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/SimulatedAds.h"
#include "game/core/SaveKeys.h"
#include "game/level/PlayerControl.h"
#include "game/level/UIControl.h"

namespace game::testing {

class FlowTest : public HubTest {
 protected:
  static constexpr double kSecondsPerLetter = 0.05;
  static constexpr const char* kStory = "Level/StoryPanel";
  static constexpr const char* kPlotPanel = "Level/StoryPanel/StoryCanvas/PlotPanel";
  static constexpr const char* kHud = "Level/Objects/Canvas";

  void SetUp() override {
    HubTest::SetUp();
    // Nothing listens on the discard port: the request fails at once and the first network is
    // chosen, as when a phone is offline.
    engine.Get<engine::Settings>().Override("adConfigServer", "http://127.0.0.1:9");
    ASSERT_EQ(SimulatedAds::Install({AdKitSettings(), AdKitSettings(), true}), "");
  }
  // How both stand-in ad kits behave (see KitSettingsText).
  virtual std::string AdKitSettings() const { return "fill=never"; }

  // Starts the game at build index 0 and runs until the loading scene has handed over.
  void Launch() {
    engine.scenes().LoadScene(0);
    Frames(1);
    ASSERT_EQ(activeSceneName(), "Loading");
    ASSERT_TRUE(FramesUntil([&] { return activeSceneName() != "Loading"; }));
  }
  // Launches with the save of a player who has reached `level` at story stage `stage`, and
  // enters the level the way the level map does.
  void Enter(int level, int stage) {
    save().SetInt(keys::kStoryStage, stage);
    save().SetInt(keys::kNowLevel, level);
    save().SetInt(keys::kTotalLevel, level);
    Launch();
    if (activeSceneName() != std::to_string(level)) {
      engine.scenes().LoadSceneAsync(level);
      ASSERT_TRUE(WaitForScene(std::to_string(level)));
    }
    ASSERT_TRUE(UIControl::_uiControl && PlayerControl::playerControl);
  }
  // A path inside the level's HUD canvas.
  std::string Hud(const std::string& path) { return std::string(kHud) + "/" + path; }
  bool WaitForScene(const std::string& name) {
    return FramesUntil([&] { return activeSceneName() == name && !engine.scenes().isLoading(); });
  }

  // Fingers. Screen pixels, origin bottom-left; each press and release takes a frame.
  engine::Input& input() { return engine.Get<engine::Input>(); }
  glm::vec2 CentreOf(const std::string& path) {
    engine.Get<engine::EventSystem>().EnsureLayout();
    auto* rect = ComponentAt<engine::RectTransform>(path);
    EXPECT_TRUE(rect) << "no rectangle at " << path;
    return rect ? rect->ScreenCenter() : glm::vec2(0.0f);
  }
  void Press(glm::vec2 at, int finger = 0) {
    input().QueuePointer({engine::PointerPhase::Down, finger, at, nullptr});
    Frames(1);
  }
  void MoveFinger(glm::vec2 to, int finger = 0) {
    input().QueuePointer({engine::PointerPhase::Move, finger, to, nullptr});
    Frames(1);
  }
  void Lift(glm::vec2 at, int finger = 0) {
    input().QueuePointer({engine::PointerPhase::Up, finger, at, nullptr});
    Frames(1);
  }
  void TapAt(glm::vec2 at) {
    Press(at);
    Lift(at);
  }
  // A finger pressed at `from`, moved to `to` in a few steps, and lifted there.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveFinger(from + (to - from) * (float(i) / float(steps)));
    Lift(to);
  }

  bool Shown(const std::string& path) {
    engine::GameObject* object = At(path);
    return object && object->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    auto* label = ComponentAt<engine::Text>(path);
    return label ? label->displayedText() : "(no text at " + path + ")";
  }

  // The dialogue on screen in a level, or "" when none is.
  std::string OpenDialogue() { return story_test::DialogueOnScreen(At(kPlotPanel)); }
  // Taps the middle of the screen until the dialogue on screen has ended; returns the taps.
  int TapThroughDialogue() {
    const glm::vec2 middle{960, 540};
    int taps = 0;
    while (!OpenDialogue().empty() && taps < 500) {
      TapAt(middle);
      // A tap while typing completes the line at the next letter's step; a second tap before
      // then would take the request back.
      RunFor(2 * kSecondsPerLetter);
      ++taps;
    }
    EXPECT_EQ(OpenDialogue(), "");
    return taps;
  }
};

}  // namespace game::testing
