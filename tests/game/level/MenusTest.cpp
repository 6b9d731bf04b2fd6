// The level's menus and result buttons: settings and its toggles, help, the quest panel's two
// forms, next level and home with the progress step, restart, the skin offer's buttons, and the
// time scale on every way out.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"

namespace game::testing {
namespace {

// Loads the fixture level under various scene names, presses its menu and result buttons by
// calling ButtonControl directly, and checks the saved integers, the active scene, the panels and
// the time scale. Saved values are written before Play, so that the level starts with them in
// place. A button that leaves the level only begins a scene load, so the active scene's name is
// read after UntilLoaded. Tests that check sounds call ClearSounds first, which keeps earlier
// sounds out of the compared list.
class MenusTest : public LevelTest {
 protected:
  engine::Toggle& musicToggle() { return *ComponentAt<engine::Toggle>("Level/HUD/SetUpPanel/Music"); }
  engine::Toggle& soundToggle() { return *ComponentAt<engine::Toggle>("Level/HUD/SetUpPanel/Sound"); }
  engine::AudioSource& musicPlayer() { return *AudioManager::_instance->MusicPlayer; }
  engine::AudioSource& soundPlayer() { return *AudioManager::_instance->SoundPlayer; }
  engine::GameObject* helpCard() { return At("Level/HUD/HelpPanel/Card"); }

  // Runs frames until the scene load under way has activated.
  void UntilLoaded() {
    // The limit of 5000 frames makes a load that never finishes fail the assertion below instead
    // of hanging the test. An ASSERT in a helper only leaves the helper, so the calling test still
    // goes on after a failure.
    for (int frame = 0; frame < 5000 && engine.scenes().isLoading(); ++frame) Frames(1);
    ASSERT_FALSE(engine.scenes().isLoading());
  }
  // Leaves a won level `scene` through the result button `leave`, as it had been started from the
  // map: "nowLevel" and "TotalLevel" hold its number.
  void LeaveWonLevel(int scene, void (ButtonControl::*leave)()) {
    // Both keys are set again on each call, so a test may call this in a loop without the previous
    // round's progress leaking in.
    save().SetInt(keys::kNowLevel, scene);
    save().SetInt(keys::kTotalLevel, scene);
    Play(std::to_string(scene));
    ReachGoal();
    (buttons().*leave)();
    UntilLoaded();
  }
};

// ---------------------------------------------------------------------------------------------
// Settings

TEST_F(MenusTest, SettingsPauseAndShowTheTogglesAsSaved) {
  // The flag is inverted: a saved 1 means the music is off. The sound key is left unset here, and
  // its toggle is expected to be on.
  save().SetInt(keys::kMusic, 1);
  Play("3");
  ClearSounds();
  buttons().SetUp();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(At("Level/HUD/SetUpPanel")->activeSelf());
  EXPECT_FALSE(musicToggle().isOn) << "music saved off";
  EXPECT_TRUE(soundToggle().isOn);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"key"}) << "showing the toggles is no toggle press";
  EXPECT_EQ(save().GetInt(keys::kMusic), 1);
  // Three seconds of frames at time scale 0 must leave the level's clock where it stood.
  const int clock = level().totalTime;
  RunFor(3);
  EXPECT_EQ(level().totalTime, clock);
  ClearSounds();
  buttons().SetUpClose();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(At("Level/HUD/SetUpPanel")->activeSelf());
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"key"});
}

TEST_F(MenusTest, ALevelStartsMutedWhenTheSettingsSaySo) {
  save().SetInt(keys::kMusic, 1);
  save().SetInt(keys::kSound, 1);
  Play("3");
  // Muting works through the players' volume and does not stop them, so switching back on later
  // needs no restart of the music.
  EXPECT_EQ(musicPlayer().volume(), 0);
  EXPECT_EQ(soundPlayer().volume(), 0);
  EXPECT_TRUE(musicPlayer().isPlaying()) << "the level's music still plays, silently";
}

TEST_F(MenusTest, TogglesSaveTheSettingAndSetTheVolume) {
  Play("3");
  buttons().SetUp();
  ClearSounds();
  // SetIsOn acts as a press: it plays the key sound, saves the inverted flag (off is 1, on is 0)
  // and sets the volume to 0 or 1.
  musicToggle().SetIsOn(false);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"key"});
  EXPECT_EQ(save().GetInt(keys::kMusic), 1);
  EXPECT_EQ(musicPlayer().volume(), 0);
  musicToggle().SetIsOn(true);
  EXPECT_EQ(save().GetInt(keys::kMusic), 0);
  EXPECT_EQ(musicPlayer().volume(), 1);
  soundToggle().SetIsOn(false);
  EXPECT_EQ(save().GetInt(keys::kSound), 1);
  EXPECT_EQ(soundPlayer().volume(), 0);
}

TEST_F(MenusTest, HomeFromSettingsResumesAndLeavesWithoutTheProgressStep) {
  save().SetInt(keys::kNowLevel, 4);
  Play("4");
  buttons().SetUp();
  ClearSounds();
  buttons().SetUpHome();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"key"});
  UntilLoaded();
  EXPECT_EQ(activeSceneName(), "HomeOne");
  // The progress step would have raised the number, as it takes 1 to 2 when a won level is left
  // through Home.
  EXPECT_EQ(save().GetInt(keys::kNowLevel), 4);
}

TEST_F(MenusTest, TheHomeSceneFollowsLevelTwentyFiveAndTheLanguage) {
  // Any stars saved for level 25 would do for this route; LoadingTest gets HomeTwo with 1 where 2
  // is used here.
  save().SetInt(keys::LevelStars(25), 2);
  Play("4");
  buttons().SetUpHome();
  UntilLoaded();
  EXPECT_EQ(activeSceneName(), "HomeTwo");

  // The override has to come before the DataManager is created, because the manager sets its
  // language flag before its first frame. The Chinese home scene then has the same name with " 1"
  // added.
  engine.Get<engine::SystemLanguage>().SetOverride("zh");
  engine::GameObject::Create("Data")->AddComponent<DataManager>();
  Frames(1);
  Play("4");
  buttons().SetUpHome();
  UntilLoaded();
  EXPECT_EQ(activeSceneName(), "HomeTwo 1");
}

// ---------------------------------------------------------------------------------------------
// Help and quest panel

TEST_F(MenusTest, HelpOpensFromTheCentreAndPausesOnceOpen) {
  Play("3");
  buttons().Help();
  EXPECT_TRUE(At("Level/HUD/HelpPanel")->activeSelf());
  // Opening takes about one second: the checks fall at 0.9 s, when time still runs, and at 1.1 s,
  // when the game is paused.
  RunFor(0.9);
  EXPECT_EQ(engine::Time::timeScale(), 1) << "still opening";
  RunFor(0.2);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_NEAR(helpCard()->transform().localScale.x, 1, 1e-4);
  EXPECT_NEAR(glm::length(helpCard()->transform().localPosition), 0, 1e-3);
  EXPECT_NEAR(ComponentAt<engine::Image>("Level/HUD/HelpPanel")->color.a, 0.8f, 1e-4);

  buttons().HelpClose();
  EXPECT_EQ(engine::Time::timeScale(), 1) << "resumes at once";
  // Closing is timed the same way, but here the time scale is back before the card has shrunk, and
  // the panel stays active until it has.
  RunFor(0.9);
  EXPECT_TRUE(At("Level/HUD/HelpPanel")->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(At("Level/HUD/HelpPanel")->activeSelf());
  // The target is read from the button itself, so moving the button in the fixture does not break
  // the test.
  const glm::vec3 button = At("Level/HUD/Help")->transform().localPosition;
  EXPECT_NEAR(helpCard()->transform().localPosition.x, button.x, 1e-3) << "shrunk back into the help button";
  EXPECT_NEAR(helpCard()->transform().localPosition.y, button.y, 1e-3);
  EXPECT_NEAR(helpCard()->transform().localScale.x, 0, 1e-4);
}

TEST_F(MenusTest, QuestPanelSwitchesBetweenItsTwoForms) {
  Play("3");
  ClearSounds();
  buttons().CurrentQuest();
  EXPECT_FALSE(At("Level/HUD/Quest")->activeSelf());
  EXPECT_TRUE(At("Level/HUD/QuestClosed")->activeSelf());
  buttons().CurrentQuestClose();
  EXPECT_TRUE(At("Level/HUD/Quest")->activeSelf());
  EXPECT_FALSE(At("Level/HUD/QuestClosed")->activeSelf());
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"key", "key"}));
}

// ---------------------------------------------------------------------------------------------
// Result buttons

TEST_F(MenusTest, NextSkipsTheBonusLevelsAndOffersTheLastAgain) {
  struct Case {
    int level;
    const char* loads;
    int nowLevel;
  };
  // Levels 12, 24 and 36 are the bonus levels. After 11 the next number would be 12, so 13 loads;
  // after 23 it would be 24, so 25 loads. After 35 only bonus level 36 is left, so 35 loads again
  // and both saved numbers stay at 35.
  for (Case c : {Case{11, "13", 13}, Case{12, "13", 13}, Case{23, "25", 25}, Case{35, "35", 35}, Case{5, "6", 6}}) {
    LeaveWonLevel(c.level, &ButtonControl::Next);
    EXPECT_EQ(activeSceneName(), c.loads) << "after " << c.level;
    EXPECT_EQ(save().GetInt(keys::kNowLevel), c.nowLevel);
    EXPECT_EQ(save().GetInt(keys::kTotalLevel), c.nowLevel);
  }
}

TEST_F(MenusTest, NextAfterTheLastLevelGoesHome) {
  LeaveWonLevel(36, &ButtonControl::Next);
  EXPECT_EQ(activeSceneName(), "HomeOne");
  // The number still moves on from 36 to 37 although no such level is loaded. Nothing is saved for
  // level 25, hence HomeOne and not HomeTwo.
  EXPECT_EQ(save().GetInt(keys::kNowLevel), 37);
}

TEST_F(MenusTest, HomeRunsTheProgressStepAndAdvancesTheStory) {
  save().SetInt(keys::kStoryStage, 1);
  ClearSounds();
  LeaveWonLevel(1, &ButtonControl::Home);
  EXPECT_EQ(activeSceneName(), "HomeOne");
  EXPECT_EQ(save().GetInt(keys::kStoryStage), 2);
  EXPECT_EQ(save().GetInt(keys::kNowLevel), 2);
  EXPECT_EQ(save().GetInt(keys::kTotalLevel), 2);
  // The helper puts both level numbers back to 1 but leaves the story stage at 2, so this replays
  // level 1 with the story already advanced.
  LeaveWonLevel(1, &ButtonControl::Home);
  EXPECT_EQ(save().GetInt(keys::kStoryStage), 2) << "level 1 at stage 2 changes nothing more";
}

TEST_F(MenusTest, EveryWayOutRunsAtNormalSpeed) {
  for (void (ButtonControl::*leave)() : {&ButtonControl::Home, &ButtonControl::SetUpHome, &ButtonControl::Next}) {
    save().SetInt(keys::kNowLevel, 3);
    Play("3");
    // The time scale is static and would carry over into the next scene. It is checked before
    // UntilLoaded, so the press itself has to restore it.
    engine::Time::SetTimeScale(0);
    (buttons().*leave)();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    UntilLoaded();
  }
}

TEST_F(MenusTest, ClaimingTheSkinUnlocksItOnlyOnItsBonusLevel) {
  for (auto [scene, key] : {std::pair{"12", "skin1"}, std::pair{"24", "skin3"}, std::pair{"36", "skin9"}}) {
    Play(scene);
    ReachGoal();
    // The offer appears a little after the win, so the test runs 1.1 s before it looks for the
    // panel.
    RunFor(1.1);
    ASSERT_TRUE(level().getPanel->activeSelf());
    buttons().GetAds();
    EXPECT_EQ(save().GetInt(key), DataManager::kSkinOwned) << scene;
    EXPECT_FALSE(level().getPanel->activeSelf());
  }
  // A worn skin must not fall back to merely owned when the offer is claimed again.
  save().SetInt("skin1", DataManager::kSkinWorn);
  Play("12");
  buttons().GetAds();
  EXPECT_EQ(save().GetInt("skin1"), DataManager::kSkinWorn) << "an owned skin is left as it is";
  Play("13");
  // Level 13 has no skin to give. The panel is opened by hand to show that the button still closes
  // it and leaves skin3 and skin9 as they were.
  level().getPanel->SetActive(true);
  buttons().GetAds();
  EXPECT_FALSE(level().getPanel->activeSelf());
  for (const char* key : {"skin3", "skin9"}) EXPECT_EQ(save().GetInt(key), DataManager::kSkinOwned);
}

TEST_F(MenusTest, DecliningTheSkinSavesNothingAndTheNextWinOffersItAgain) {
  Play("12");
  ReachGoal();
  RunFor(1.1);
  buttons().NoThank();
  EXPECT_FALSE(level().getPanel->activeSelf());
  // HasKey tells a skin that was never saved from one saved as 0.
  EXPECT_FALSE(save().HasKey("skin1"));
  Play("12");
  ReachGoal();
  RunFor(1.1);
  EXPECT_TRUE(level().getPanel->activeSelf());
}

}  // namespace
}  // namespace game::testing
