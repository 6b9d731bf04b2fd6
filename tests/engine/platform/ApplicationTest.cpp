/*
 * Exercises the Application subsystem inside a real Engine: quitting, the back button, pausing,
 * the frame rate and the user data folder. A counting subsystem stands for whatever saves on a
 * pause, and the engine's quit flag shows whether the loop would end. The folder tests need no
 * engine, only a controlled environment.
 */
#include <gtest/gtest.h>

#include "ScopedEnvironment.h"
#include "engine/platform/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using testing::ScopedEnvironment;

struct PauseCounter : Subsystem {
  int pauses = 0;
  void OnApplicationPause() override { ++pauses; }
};

class PlatformApplication : public ::testing::Test {
 protected:
  Engine engine;
  // Asking the engine for the counter is what makes it a subsystem, so this has to happen before a
  // test pauses or quits. The engine is declared first because both references come from it.
  PauseCounter& saves = engine.Get<PauseCounter>();
  Application& app = engine.Get<Application>();
};

TEST_F(PlatformApplication, QuitSavesThenEndsTheLoop) {
  app.Quit();
  EXPECT_EQ(saves.pauses, 1);
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(PlatformApplication, BackButtonLeavesTheGameUnlessAHandlerTakesIt) {
  int handled = 0;
  app.SetBackButtonHandler([&] { ++handled; });
  app.BackButtonPressed();
  EXPECT_EQ(handled, 1);
  EXPECT_FALSE(engine.quitRequested());

  app.ClearBackButtonHandler();
  app.BackButtonPressed();
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(saves.pauses, 1);
}

TEST_F(PlatformApplication, HandlerEndsWithItsOwner) {
  // The panel only serves as the handler's owner. Once it is destroyed and a frame has run, the
  // back button quits again as if no handler were set.
  struct Panel : Component {};
  GameObject* object = GameObject::Create("SetUpPanel");
  auto* panel = object->AddComponent<Panel>();
  int handled = 0;
  app.SetBackButtonHandler([&] { ++handled; }, panel);
  app.BackButtonPressed();
  EXPECT_EQ(handled, 1);

  GameObject::Destroy(object);
  engine.Frame(0);
  app.BackButtonPressed();
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(PlatformApplication, HandlerMayReplaceItself) {
  int first = 0, second = 0;
  // The handler is replaced while it is still running, so the running closure has to stay usable
  // until it returns. The new one waits for the next press.
  app.SetBackButtonHandler([&] {
    ++first;
    app.SetBackButtonHandler([&] { ++second; });
  });
  app.BackButtonPressed();
  app.BackButtonPressed();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(PlatformApplication, PausingSavesOncePerPause) {
  app.Pause();
  app.Pause();
  EXPECT_TRUE(app.isPaused());
  EXPECT_EQ(saves.pauses, 1);
  app.Resume();
  EXPECT_FALSE(app.isPaused());
  app.Pause();
  EXPECT_EQ(saves.pauses, 2);
  EXPECT_FALSE(engine.quitRequested());
}

TEST_F(PlatformApplication, TargetFrameRateDefaultsTo60) {
  EXPECT_EQ(app.targetFrameRate(), 60);
  app.SetTargetFrameRate(30);
  EXPECT_EQ(app.targetFrameRate(), 30);
  EXPECT_DOUBLE_EQ(app.targetFrameSeconds(), 1.0 / 30);
  // Zero and negative rates bring back the default of 60 rather than keeping the 30 set before.
  app.SetTargetFrameRate(0);
  EXPECT_EQ(app.targetFrameRate(), 60);
  app.SetTargetFrameRate(-1);
  EXPECT_EQ(app.targetFrameRate(), 60);
}

TEST(PlatformUserDataFolder, FollowsTheXdgRules) {
  struct Row {
    std::optional<std::string> xdgDataHome;
    std::string expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset, and the folder then falls under HOME.
  const Row rows[] = {
      {"/data/xdg", "/data/xdg/prickly-roam"},
      {std::nullopt, "/home/player/.local/share/prickly-roam"},
      {"", "/home/player/.local/share/prickly-roam"},
      {"relative/dir", "/home/player/.local/share/prickly-roam"},
  };
  for (const Row& row : rows) {
    ScopedEnvironment env;
    env.Set("HOME", "/home/player");
    env.Set("XDG_DATA_HOME", row.xdgDataHome);
    EXPECT_EQ(Application::UserDataFolder(), row.expected) << row.xdgDataHome.value_or("(unset)");
  }
}

TEST(PlatformUserDataFolder, WithoutHomeAsksThePasswordDatabase) {
  ScopedEnvironment env;
  env.Set("HOME", std::nullopt);
  env.Set("XDG_DATA_HOME", std::nullopt);
  std::filesystem::path folder = Application::UserDataFolder();
  // The home folder depends on the account running the test, so only the form of the path can be
  // checked.
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_EQ(folder.filename(), "prickly-roam");
}

}  // namespace
}  // namespace engine
