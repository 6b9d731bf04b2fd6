// The shipped levels as a player away from the game, at a keyboard or pad, or with two thumbs
// finds them: an interruption pauses and stays paused, keys and pad buttons play, fingers the
// system takes let go.
#include <filesystem>
#include <string>

#include "FlowTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"
#include "game/level/ButtonControl.h"
#include "game/level/DrogController.h"
#include "game/level/PlayerControl.h"
#include "game/level/UIControl.h"

namespace game::testing {
namespace {

constexpr const char* kSettingsPanel = "Level/Objects/Canvas/SetUpPanel";
constexpr const char* kCover = "Level/PauseCanvas/Cover";
constexpr const char* kKnob = "Level/Objects/Canvas/ForwardRocker/Core";

class ComfortFlowTest : public FlowTest {
 protected:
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
  std::string Hud(const std::string& path) { return std::string(kHud) + "/" + path; }
  engine::Application& app() { return engine.Get<engine::Application>(); }
  engine::AudioSource& music() { return *AudioManager::_instance->MusicPlayer; }
  DrogController& knob() { return *ComponentAt<DrogController>(kKnob); }
  // The platform reports the game leaving and coming back, a few frames apart.
  void GoAwayAndComeBack(double awaySeconds = 2) {
    app().Pause();
    RunFor(awaySeconds);
    app().Resume();
    Frames(3);
  }
};

TEST_F(ComfortFlowTest, LeavingMidLevelOpensTheSettingsAndTheLevelWaitsUntilThePlayerResumes) {
  Enter(3, 2);
  RunFor(2);
  ASSERT_EQ(engine::Time::timeScale(), 1);
  ASSERT_TRUE(music().isPlaying());
  const std::string clock = TextAt(Hud("Time/time"));

  GoAwayAndComeBack();
  EXPECT_TRUE(Shown(kSettingsPanel)) << "paused as the settings button pauses";
  EXPECT_FALSE(Shown(kCover));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(music().isPlaying()) << "the music waits with the game";
  RunFor(10);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "coming back does not resume by itself";
  EXPECT_EQ(TextAt(Hud("Time/time")), clock);

  TapAt(CentreOf(Hud("SetUpPanel/Card/Resume")));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  Frames(1);
  EXPECT_TRUE(music().isPlaying());
  RunFor(2);
  EXPECT_NE(TextAt(Hud("Time/time")), clock);
}

TEST_F(ComfortFlowTest, APauseAndResumeWithinOneFrameStillPauses) {
  Enter(3, 2);
  RunFor(1);
  app().Pause();
  app().Resume();
  Frames(1);
  EXPECT_TRUE(Shown(kSettingsPanel));
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(ComfortFlowTest, LeavingWhileAlreadyPausedOrOnTheResultChangesNothingButTheMusic) {
  Enter(3, 2);
  RunFor(1);
  TapAt(CentreOf(Hud("Set Up")));
  ASSERT_TRUE(Shown(kSettingsPanel));
  GoAwayAndComeBack();
  EXPECT_TRUE(Shown(kSettingsPanel));
  EXPECT_FALSE(Shown(kCover));
  TapAt(CentreOf(Hud("SetUpPanel/Card/Resume")));
  Frames(1);
  EXPECT_TRUE(music().isPlaying());

  PlayerControl::playerControl->Attack(1e6f);
  RunFor(3);
  ASSERT_TRUE(Shown(Hud("LosePanel")));
  GoAwayAndComeBack();
  EXPECT_FALSE(Shown(kSettingsPanel)) << "the result card stays as it is";
  EXPECT_FALSE(Shown(kCover));
}

TEST_F(ComfortFlowTest, InTheFirstLevelWithoutItsSettingsButtonTheGameStandsStillUntilATap) {
  Launch();
  ASSERT_EQ(activeSceneName(), "1");
  // The opening dialogue: the HUD is hidden, the dialogue stops typing behind the cover.
  RunFor(0.5);
  GoAwayAndComeBack();
  EXPECT_TRUE(Shown(kCover));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  TapAt({960, 540});
  EXPECT_FALSE(Shown(kCover));
  EXPECT_EQ(engine::Time::timeScale(), 1);

  TapThroughDialogue();
  RunFor(1.1);
  TapAt(CentreOf("Level/StoryPanel/HelpCanvas/HelpPanel/Page/Close"));
  RunFor(1.2);
  ASSERT_TRUE(Shown(kHud));
  auto* setUp = ComponentAt<engine::Button>(Hud("Set Up"));
  ASSERT_TRUE(setUp);
  ASSERT_FALSE(setUp->IsInteractable()) << "the first level teaches without its settings";
  GoAwayAndComeBack();
  EXPECT_FALSE(Shown(kSettingsPanel));
  EXPECT_TRUE(Shown(kCover));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  TapAt({300, 300});
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Shown(kCover));
}

TEST_F(ComfortFlowTest, LeavingFlushesTheSaveToItsFile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("comfort-flush-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(save().Open(folder));
  Enter(3, 2);
  save().SetInt(keys::kFertilizer, 4321);
  app().Pause();
  engine::SaveStore reader;
  ASSERT_TRUE(reader.Open(folder));
  EXPECT_EQ(reader.GetInt(keys::kFertilizer), 4321);
  reader.Flush();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game::testing
