// The first level's hints on the game's hint prefab: shown when the help closes, taken away by the
// joystick, the camera drag and the shot in that order, and only at story stage 1.
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "game/story/NoviceTutorial.h"
#include "game/story/Plot.h"
#include "game/story/Plots.h"

namespace story_test {
namespace {

using game::NoviceTutorial;
using HintStates = std::vector<std::string>;

class NoviceTutorialTest : public StoryTest {
 protected:
  // Each hint as "shown", "hidden" or "gone", in the order move, rotate1, rotate2, click1, click2.
  HintStates Hints() {
    // The current tutorial is dereferenced without a test, so this may be called only while a
    // level with hints is loaded.
    NoviceTutorial& t = *NoviceTutorial::_noviceTutorial;
    HintStates state;
    // The list holds pointers to the references, so !*hint asks whether the reference is empty;
    // activeSelf is reached only for a hint that still exists.
    for (auto* hint : {&t.move, &t.rotate1, &t.rotate2, &t.click1, &t.click2})
      state.push_back(!*hint ? "gone" : (*hint)->activeSelf() ? "shown" : "hidden");
    return state;
  }
  // The first dialogue has been read and the help closed.
  void IntoTheFirstLevel(int stage) {
    OpenLevel("1", stage);
    // A stage may open no dialogue, and then the name is empty and there is nothing to skip.
    // Otherwise SkipAds ends the dialogue without tapping through its lines.
    if (!OpenDialogue().empty()) Dialogue(OpenDialogue())->GetComponent<game::Plot>()->SkipAds();
    game::Plots::_plots->HelpClose();
    Seconds(1.1);
  }
};

TEST_F(NoviceTutorialTest, TheControlsTakeTheHintsAwayInOrder) {
  IntoTheFirstLevel(1);
  struct Step {
    const char* what;
    // The controls are static methods, so a plain function pointer is enough to hold them.
    void (*act)();
    HintStates after;
  };
  // The steps build on each other, so their order matters: each starts from the state the one
  // before it left. A control used out of turn changes nothing, and repeating one is harmless. The
  // camera drag removes click1 together with rotate2, although click1 is hidden in every state
  // before that.
  const Step steps[] = {
      {"camera drag first", NoviceTutorial::OnCameraDrag, {"shown", "shown", "hidden", "hidden", "hidden"}},
      {"shot first", NoviceTutorial::OnShot, {"shown", "shown", "hidden", "hidden", "hidden"}},
      {"joystick drag", NoviceTutorial::OnJoystickDrag, {"gone", "gone", "shown", "hidden", "hidden"}},
      {"another joystick drag", NoviceTutorial::OnJoystickDrag, {"gone", "gone", "shown", "hidden", "hidden"}},
      {"shot before the camera", NoviceTutorial::OnShot, {"gone", "gone", "shown", "hidden", "hidden"}},
      {"camera drag", NoviceTutorial::OnCameraDrag, {"gone", "gone", "gone", "gone", "shown"}},
      {"another camera drag", NoviceTutorial::OnCameraDrag, {"gone", "gone", "gone", "gone", "shown"}},
      {"shot", NoviceTutorial::OnShot, {"gone", "gone", "gone", "gone", "gone"}},
      {"another shot", NoviceTutorial::OnShot, {"gone", "gone", "gone", "gone", "gone"}},
  };
  EXPECT_EQ(Hints(), (HintStates{"shown", "shown", "hidden", "hidden", "hidden"})) << "after the help";
  for (const Step& step : steps) {
    step.act();
    Frames(1);
    EXPECT_EQ(Hints(), step.after) << step.what;
  }
}

TEST_F(NoviceTutorialTest, TwoDragsInOneFrameCountOnce) {
  IntoTheFirstLevel(1);
  NoviceTutorial::OnJoystickDrag();
  // The camera drag counts although no frame has passed since the joystick drag, so the tutorial's
  // progress must move on within the call. The second joystick drag comes too late to matter, and
  // the result equals the state after a single camera drag.
  NoviceTutorial::OnCameraDrag();
  NoviceTutorial::OnJoystickDrag();
  Frames(1);
  EXPECT_EQ(Hints(), (HintStates{"gone", "gone", "gone", "gone", "shown"}));
}

TEST_F(NoviceTutorialTest, NoHintAtAnyOtherStoryStage) {
  // Every stage from 0 to 6 except 1, the only one with hints.
  for (int stage : {0, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    IntoTheFirstLevel(stage);
    // The signal is sent once more directly, so the hints stay away because of the stage and not
    // because the signal was missed.
    NoviceTutorial::HelpClosed();
    for (auto step : {NoviceTutorial::OnJoystickDrag, NoviceTutorial::OnCameraDrag, NoviceTutorial::OnShot}) {
      step();
      Frames(1);
      // Hidden, not gone: at these stages the controls must not destroy the hints either.
      EXPECT_EQ(Hints(), (HintStates{"hidden", "hidden", "hidden", "hidden", "hidden"}));
    }
  }
}

TEST_F(NoviceTutorialTest, ALevelWithoutHintsIgnoresTheControls) {
  StartServices();
  // Stage 1 is the one at which hints would appear, so here only the missing tutorial object can
  // keep them away.
  SetStage(1);
  AddFile("scenes/1.json", R"({"objects": [{"name": "Empty"}]})");
  Load("1");
  EXPECT_FALSE(NoviceTutorial::_noviceTutorial);
  // With no tutorial present each static call has to return without touching one. Nothing is
  // asserted afterwards; getting through the last frame is the check.
  NoviceTutorial::HelpClosed();
  NoviceTutorial::OnJoystickDrag();
  NoviceTutorial::OnCameraDrag();
  NoviceTutorial::OnShot();
  Frames(1);
}

}  // namespace
}  // namespace story_test
