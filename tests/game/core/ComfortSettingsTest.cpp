// The device's comfort settings: kept in their own file beside the save, read back whole, checked
// as read, and the frame-rate cap they set paces the headless clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/platform/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "game/FrameClock.h"
#include "game/IdleRedraw.h"
#include "game/core/ComfortSettings.h"
#include "engine/input/Input.h"

namespace game::testing {
namespace {

// The process id in the folder name keeps test processes running at the same time out of each
// other's files. The settings under test live in the engine, so each test gets fresh ones.
class ComfortSettingsTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("comfort-settings-" + std::to_string(::getpid()));

  // Clearing before as well as after matters when an earlier run ended without its TearDown: a
  // leftover file would replace the defaults that tests expect. Removing a folder that does not
  // exist is no error.
  void SetUp() override { std::filesystem::remove_all(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  ComfortSettings& settings() { return engine.Get<ComfortSettings>(); }
  void WriteFile(const std::string& text) {
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before a test calls Open.
    std::ofstream(folder / ComfortSettings::kFileName) << text;
  }
  std::string ReadFile() {
    std::stringstream text;
    text << std::ifstream(folder / ComfortSettings::kFileName).rdbuf();
    return text.str();
  }
};

TEST_F(ComfortSettingsTest, WithoutAFileTheGameIsAsItShips) {
  settings().Open(folder);
  EXPECT_FALSE(settings().leftHanded());
  EXPECT_EQ(settings().uiScalePercent(), 100);
  EXPECT_EQ(settings().safeMarginDp(), 0);
  EXPECT_EQ(settings().frameRate(), 60);
  EXPECT_TRUE(settings().cameraShake());
  EXPECT_FALSE(std::filesystem::exists(folder / ComfortSettings::kFileName)) << "nothing written until a change";
}

TEST_F(ComfortSettingsTest, EveryChangeIsWrittenAtOnceAndReadBackByTheNextRun) {
  settings().Open(folder);
  settings().SetLeftHanded(true);
  settings().SetUiScalePercent(130);
  settings().SetSafeMarginDp(16);
  settings().SetFrameRate(30);
  settings().SetCameraShake(false);
  EXPECT_FALSE(std::filesystem::exists(folder / "comfort.json.tmp"));

  // The rate is put back to 60 so that the 30 checked at the end can come only from the second
  // object's Open, not from the changes above.
  engine.Get<engine::Application>().SetTargetFrameRate(60);
  ComfortSettings again;  // the next run's
  again.Open(folder);
  EXPECT_TRUE(again.leftHanded());
  EXPECT_EQ(again.uiScalePercent(), 130);
  EXPECT_EQ(again.safeMarginDp(), 16);
  EXPECT_EQ(again.frameRate(), 30);
  EXPECT_FALSE(again.cameraShake());
  EXPECT_EQ(engine.Get<engine::Application>().targetFrameRate(), 30) << "the cap applies as it is read";
}

TEST_F(ComfortSettingsTest, ValuesOutOfRangeAreBroughtBackIntoIt) {
  struct Case {
    int asked, kept;
  };
  settings().Open(folder);
  // The scale goes to the nearest ten and stays within 90 to 130: 94 becomes 90, 96 becomes 100
  // and 124 becomes 120, while 50 and 500 land on the two ends.
  for (Case c : {Case{50, 90}, Case{94, 90}, Case{96, 100}, Case{124, 120}, Case{500, 130}}) {
    settings().SetUiScalePercent(c.asked);
    EXPECT_EQ(settings().uiScalePercent(), c.kept) << "asked " << c.asked;
  }
  // The margin is held between 0 and 48 but not rounded to tens, so 24 passes unchanged.
  for (Case c : {Case{-8, 0}, Case{24, 24}, Case{400, 48}}) {
    settings().SetSafeMarginDp(c.asked);
    EXPECT_EQ(settings().safeMarginDp(), c.kept) << "asked " << c.asked;
  }
  // The rate is a choice of two values, not a range: 30 is kept, and 45, 0 and 120 become 60.
  for (Case c : {Case{30, 30}, Case{45, 60}, Case{0, 60}, Case{120, 60}}) {
    settings().SetFrameRate(c.asked);
    EXPECT_EQ(settings().frameRate(), c.kept) << "asked " << c.asked;
  }
}

TEST_F(ComfortSettingsTest, ADamagedOrHandEditedFileGivesDefaultsForWhatItGetsWrong) {
  WriteFile("{\"leftHanded\": true, \"uiScale\": 999, \"frameRate\": \"fast\", \"safeMarginDp\": 16");
  settings().Open(folder);
  EXPECT_FALSE(settings().leftHanded()) << "a file cut short is not read at all";
  EXPECT_EQ(settings().uiScalePercent(), 100);

  // With the closing brace in place each value is judged alone: 999 is held to 130, the text
  // "fast" falls back to 60 and -3 rises to 0, while leftHanded keeps its true.
  WriteFile("{\"leftHanded\": true, \"uiScale\": 999, \"frameRate\": \"fast\", \"safeMarginDp\": -3}");
  ComfortSettings read;
  read.Open(folder);
  EXPECT_TRUE(read.leftHanded());
  EXPECT_EQ(read.uiScalePercent(), 130);
  EXPECT_EQ(read.frameRate(), 60);
  EXPECT_EQ(read.safeMarginDp(), 0);
  EXPECT_EQ(ReadFile().find("999") != std::string::npos, true) << "reading writes nothing back";
}

TEST_F(ComfortSettingsTest, TheCapPacesTheHeadlessClock) {
  // The clock hands out the length of each step, so counting the steps that fill one game second
  // shows whether it follows the cap.
  FrameClock clock(true);
  struct Case {
    int rate, framesInASecond;
  };
  for (Case c : {Case{60, 60}, Case{30, 30}}) {
    settings().SetFrameRate(c.rate);
    const double start = engine::Time::unscaledTime();
    int frames = 0;
    // The small tolerance absorbs rounding: sixty steps of 1/60 may add up to just under 1, which
    // would otherwise let a 61st frame in.
    while (engine::Time::unscaledTime() - start < 1.0 - 1e-6) {
      engine.Frame(clock.Next());
      ++frames;
    }
    EXPECT_EQ(frames, c.framesInASecond) << "at " << c.rate;
  }
}

TEST_F(ComfortSettingsTest, TheRendererRestsOnlyWhileTheGameStandsStill) {
  IdleRedraw idle;
  // The engine runs every frame whatever BeforeFrame answers; only the frames it wants drawn are
  // counted.
  auto drawsOf = [&](int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
      drawn += idle.BeforeFrame(engine) ? 1 : 0;
      engine.Frame(1.0 / 60);
    }
    return drawn;
  };
  EXPECT_EQ(drawsOf(30), 30) << "running, every frame draws";
  engine::Time::SetTimeScale(0);
  const int paused = drawsOf(120);
  // 120 frames of 1/60 are two seconds, so the bound is the quiet frames before resting, one more,
  // and up to two of the once-a-second draws.
  EXPECT_LE(paused, IdleRedraw::kQuietFramesBeforeIdle + 1 + 2) << "a paused, still screen draws about once a second";
  EXPECT_GE(paused, 2);
  engine.Get<engine::Input>().QueuePointer({engine::PointerPhase::Down, 0, {100, 100}, nullptr});
  // The touch is only queued above, so one frame runs to take it in before the next answer is
  // checked.
  drawsOf(1);
  EXPECT_TRUE(idle.BeforeFrame(engine)) << "a touch draws at once";
  engine.Frame(1.0 / 60);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(drawsOf(10), 10);
  EXPECT_TRUE(engine.renderEnabled());
}

}  // namespace
}  // namespace game::testing
