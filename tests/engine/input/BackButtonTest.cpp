// The back button as a player presses it: Escape (or a phone's back key, which the window names
// the same) goes through the input layer to the Application, headless as in a window.
#include <gtest/gtest.h>

#include "tests/engine/scene/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace engine::testing {
namespace {

class BackButtonTest : public EngineTest {
 protected:
  Input& input = engine.Get<Input>();
  Application& app = engine.Get<Application>();
  void Press(bool down) {
    input.QueueKey(Input::kBackKey, down);
    Frames(1);
  }
};

TEST_F(BackButtonTest, EscapeLeavesTheGame) {
  Frames(1);
  EXPECT_FALSE(engine.quitRequested());
  Press(true);
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(BackButtonTest, AHandlerTakesEachPressOnce) {
  int handled = 0;
  app.SetBackButtonHandler([&] { ++handled; });
  Press(true);
  Frames(3);  // held down
  EXPECT_EQ(handled, 1);
  Press(false);
  EXPECT_EQ(handled, 1) << "letting go is no press";
  Press(true);
  EXPECT_EQ(handled, 2);
  EXPECT_FALSE(engine.quitRequested());
}

}  // namespace
}  // namespace engine::testing
