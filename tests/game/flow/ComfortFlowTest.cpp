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
#include "game/core/HomeScene.h"
#include "game/level/OperateEnum.h"
#include "game/level/UIControl.h"

namespace game::testing {
namespace {

// Causes an event through queued input or the application's pause and resume calls, runs frames,
// then reads the outcome from shown panels, the time scale, the music player, the hero's position
// or the save. Objects are found by their hierarchy path, so renaming one in a scene breaks the
// lookups here. The controllers are reached through static instances, so a test has to enter a
// level or launch the game before it touches them. KeysFlowTest builds on ComfortFlowTest and adds
// keys and pad buttons, and queued input is followed by frames before its effect is checked.
constexpr const char* kSettingsPanel = "Level/Objects/Canvas/SetUpPanel";
constexpr const char* kCover = "Level/PauseCanvas/Cover";
constexpr const char* kKnob = "Level/Objects/Canvas/ForwardRocker/Core";

class ComfortFlowTest : public FlowTest {
 protected:
  engine::Application& app() { return engine.Get<engine::Application>(); }
  // Dereferences the instance without a check, so a scene that has set it up must be loaded first.
  engine::AudioSource& music() { return *AudioManager::_instance->MusicPlayer; }
  // Looked up afresh on each call, so it finds the current scene's stick; the level must be
  // loaded, since the result is dereferenced unchecked.
  DrogController& knob() { return *ComponentAt<DrogController>(kKnob); }
  // The platform reports the game leaving and coming back, a few frames apart.
  void GoAwayAndComeBack(double awaySeconds = 2) {
    app().Pause();
    // Frames keep running between the two reports, so whatever reacts to the pause has time to do
    // so before the return.
    RunFor(awaySeconds);
    app().Resume();
    Frames(3);
  }
};

TEST_F(ComfortFlowTest, LeavingMidLevelOpensTheSettingsAndTheLevelWaitsUntilThePlayerResumes) {
  Enter(3, 2);
  RunFor(2);
  // The clock and the music must be running here, or the checks for a stopped game further down
  // would prove nothing.
  ASSERT_EQ(engine::Time::timeScale(), 1);
  ASSERT_TRUE(music().isPlaying());
  const std::string clock = TextAt(Hud("Time/time"));

  GoAwayAndComeBack();
  EXPECT_TRUE(Shown(kSettingsPanel)) << "paused as the settings button pauses";
  EXPECT_FALSE(Shown(kCover));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(music().isPlaying()) << "the music waits with the game";
  // Ten more seconds of frames give a delayed resume the chance to show itself; the clock's text
  // must still be the one read before leaving.
  RunFor(10);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "coming back does not resume by itself";
  EXPECT_EQ(TextAt(Hud("Time/time")), clock);

  TapAt(CentreOf(Hud("SetUpPanel/Card/Resume")));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // The time scale is checked straight after the tap, but the music is given one more frame to
  // start again.
  Frames(1);
  EXPECT_TRUE(music().isPlaying());
  RunFor(2);
  EXPECT_NE(TextAt(Hud("Time/time")), clock);
}

TEST_F(ComfortFlowTest, APauseAndResumeWithinOneFrameStillPauses) {
  Enter(3, 2);
  RunFor(1);
  // No frame runs between the two calls, so code that looked at the paused state once a frame
  // would miss the interruption.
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
  // One tap has to be enough here: if the interruption had stacked a second pause on the player's
  // own, the music would still be silent afterwards.
  TapAt(CentreOf(Hud("SetUpPanel/Card/Resume")));
  Frames(1);
  EXPECT_TRUE(music().isPlaying());

  // A hit of a million loses the level without a fight, and the three seconds after it let the
  // lose panel come up.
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
  // The cover is tapped here at (960, 540) and later at (300, 300), so the resume does not hang on
  // one spot.
  TapAt({960, 540});
  EXPECT_FALSE(Shown(kCover));
  EXPECT_EQ(engine::Time::timeScale(), 1);

  TapThroughDialogue();
  // The help panel follows the dialogue and needs time to open before its close button is tapped,
  // then time to close before the HUD is expected.
  RunFor(1.1);
  TapAt(CentreOf("Level/StoryPanel/HelpCanvas/HelpPanel/Page/Close"));
  RunFor(1.2);
  ASSERT_TRUE(Shown(kHud));
  auto* setUp = ComponentAt<engine::Button>(Hud("Set Up"));
  ASSERT_TRUE(setUp);
  // This is what sends the second interruption to the cover: the button exists but cannot be
  // pressed, so the settings panel must stay shut.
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
  // Neither a frame nor an explicit flush follows, so the value has to reach the disk within this
  // call.
  app().Pause();
  // A second store on the same folder sees what was written to disk, not what the first one holds
  // in memory.
  engine::SaveStore reader;
  ASSERT_TRUE(reader.Open(folder));
  EXPECT_EQ(reader.GetInt(keys::kFertilizer), 4321);
  reader.Flush();
  std::filesystem::remove_all(folder);
}

TEST_F(ComfortFlowTest, InTheHubOnlyTheMusicWaitsForThePlayer) {
  SignedInToday();
  // With this stage and the sign-in saved, the launch ends in the hub; the first-level test above
  // launches without them and lands in scene 1.
  save().SetInt(keys::kStoryStage, 2);
  Launch();
  ASSERT_TRUE(WaitForScene(HomeSceneName()));
  RunFor(1);
  ASSERT_TRUE(music().isPlaying());
  app().Pause();
  // The music is checked while the application is still paused, so these frames must come before
  // the resume.
  Frames(2);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_EQ(engine::Time::timeScale(), 1) << "nothing else in the hub stops";
  app().Resume();
  Frames(2);
  EXPECT_TRUE(music().isPlaying());
}

// ---------------------------------------------------------------------------------------------
// Keys and a pad

class KeysFlowTest : public ComfortFlowTest {
 protected:
  // A key pressed and released between two frames, as a quick tap or a slow frame gives it.
  void QuickKey(const char* key) {
    // Both edges are queued before a frame runs, so the key is already up again when the frame
    // ends; only code that notices the press itself can react.
    input().QueueKey(key, true);
    input().QueueKey(key, false);
    Frames(1);
  }
  void QuickPad(const char* button) {
    input().QueuePadButton(button, true);
    input().QueuePadButton(button, false);
    Frames(1);
  }
  void HoldKey(const char* key, double seconds) {
    input().QueueKey(key, true);
    RunFor(seconds);
    input().QueueKey(key, false);
    Frames(2);
  }
  // Returns a copy, so a position kept from an earlier call stays put while the hero walks on.
  glm::vec3 HeroAt() { return PlayerControl::playerControl->transform().position(); }
  ButtonControl& buttons() { return *ButtonControl::buttonControl; }
};

TEST_F(KeysFlowTest, QuickTapsOfSpaceAdvanceTheOpeningDialogue) {
  Launch();
  ASSERT_EQ(OpenDialogue(), "Plot01");
  int taps = 0;
  // The cap of 400 turns a dialogue that ignores the key into a failed check below instead of an
  // endless loop.
  while (!OpenDialogue().empty() && taps < 400) {
    QuickKey("space");
    // A tap on an unfinished line completes it at the next letter's step, so two letter times pass
    // before the next tap.
    RunFor(2 * kSecondsPerLetter);
    ++taps;
  }
  EXPECT_EQ(OpenDialogue(), "") << "every quick tap counted";
}

TEST_F(KeysFlowTest, TheKeyboardPlaysALevelFromTheFirstStepToTheNextLevel) {
  Enter(3, 2);
  RunFor(1);
  const glm::vec3 start = HeroAt();
  // No release is queued yet, so the key stays down for the whole second that follows.
  input().QueueKey("w", true);
  RunFor(1);
  EXPECT_EQ(knob().operateType, OperateEnum::Move);
  EXPECT_GT(glm::length(HeroAt() - start), 2.0f) << "W walks the hero";
  input().QueueKey("w", false);
  Frames(2);
  EXPECT_EQ(knob().operateType, OperateEnum::Up) << "letting go stops the walk";
  const glm::vec3 stopped = HeroAt();
  RunFor(0.5);
  EXPECT_LT(glm::length(HeroAt() - stopped), 0.05f);

  QuickKey("space");
  EXPECT_TRUE(buttons().isAttack) << "a quick tap of Space shoots";
  // The shot needs time to end: isAttack must be false again before Space is tried under the
  // settings panel.
  RunFor(1.2);
  // The same key is pressed twice with only the button's scale changed in between, so the
  // difference in outcome comes from the button being shown.
  QuickKey("left shift");
  EXPECT_FALSE(PlayerControl::playerControl->isShield) << "no shield picked up, no shield button to press";
  At(Hud("ShieldButton"))->transform().localScale = glm::vec3(1);  // as a shield pickup shows it
  QuickKey("left shift");
  EXPECT_TRUE(PlayerControl::playerControl->isShield) << "Shift raises the shield";

  // P pauses behind the settings; Enter resumes from the panel.
  QuickKey("p");
  EXPECT_TRUE(Shown(kSettingsPanel));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  QuickKey("space");
  EXPECT_FALSE(buttons().isAttack) << "Space does not reach the attack button under the panel";
  QuickKey("return");
  EXPECT_FALSE(Shown(kSettingsPanel));
  EXPECT_EQ(engine::Time::timeScale(), 1);

  // H opens the help, which now lists the keys; Enter closes it.
  QuickKey("h");
  RunFor(1.2);
  EXPECT_TRUE(Shown("Level/StoryPanel/HelpCanvas/HelpPanel/Page/Keys")) << "a keyboard was used, so the keys are listed";
  QuickKey("return");
  RunFor(1.2);
  EXPECT_FALSE(Shown("Level/StoryPanel/HelpCanvas/HelpPanel"));
  EXPECT_EQ(engine::Time::timeScale(), 1);

  // The win card: Enter goes on to the next level.
  engine::GameObject* goal = engine::GameObject::FindWithTag("Water");
  ASSERT_TRUE(goal);
  // Bringing the water to the hero wins the level without walking there.
  goal->transform().SetPosition(HeroAt() + glm::vec3(0, 1, 0));
  ASSERT_TRUE(FramesUntil([&] { return Shown(Hud("WinPanel/Victory/Next")); }));
  // The card appears before it has finished growing in, so Enter waits until it has settled.
  RunFor(4);
  QuickKey("return");
  EXPECT_TRUE(WaitForScene("4"));
}

TEST_F(KeysFlowTest, APadsStickWalksAndItsButtonsFightAndPause) {
  Enter(3, 2);
  RunFor(1);
  const glm::vec3 start = HeroAt();
  input().QueuePadAxis("leftx", 1.0f);
  RunFor(1);
  EXPECT_GT(glm::length(HeroAt() - start), 2.0f);
  // The axis keeps its last value until another is queued, so letting go of the stick means
  // queuing zero.
  input().QueuePadAxis("leftx", 0.0f);
  Frames(2);
  EXPECT_EQ(knob().operateType, OperateEnum::Up);

  QuickPad("a");
  EXPECT_TRUE(buttons().isAttack) << "A is the attack while playing";
  // Without this wait the first shot could still be set when the last check looks at isAttack, and
  // it would be taken for the second press.
  RunFor(1.2);
  QuickPad("start");
  EXPECT_TRUE(Shown(kSettingsPanel));
  QuickPad("a");
  EXPECT_FALSE(Shown(kSettingsPanel)) << "and the obvious button on a panel";
  EXPECT_FALSE(buttons().isAttack) << "the attack button under the panel got nothing";
  EXPECT_FALSE(Shown("Level/StoryPanel/HelpCanvas/HelpPanel/Page/Keys"));
}

TEST_F(KeysFlowTest, EnterOnTheLoseCardGoesHomeAndTheHubStartsWithEnter) {
  SignedInToday();
  Enter(3, 2);
  RunFor(1);
  PlayerControl::playerControl->Attack(1e6f);
  ASSERT_TRUE(FramesUntil([&] { return Shown(Hud("LosePanel/Victory/Home")); }));
  RunFor(4);
  QuickKey("return");
  ASSERT_TRUE(WaitForScene(HomeSceneName()));
  RunFor(3);
  // Settings open over the bar: Enter does not reach the start button behind it.
  QuickKey("p");
  RunFor(1.5);
  ASSERT_TRUE(Shown("Canvas/SetUpPanel")) << "P opens the hub's settings";
  QuickKey("return");
  // A full second passes before the scene is checked, so a start set off by Enter would have time
  // to show.
  RunFor(1);
  EXPECT_EQ(activeSceneName(), HomeSceneName());
  QuickKey("backspace");
  RunFor(1.5);
  EXPECT_FALSE(Shown("Canvas/SetUpPanel")) << "Backspace closes it";
  // The same key that did nothing over the open panel now starts level 3, the one lost above.
  QuickKey("return");
  EXPECT_TRUE(WaitForScene("3")) << "the hub's start button answers Enter";
}

// ---------------------------------------------------------------------------------------------
// Fingers

TEST_F(ComfortFlowTest, AFingerTheSystemTakesReleasesTheJoystick) {
  Enter(3, 2);
  RunFor(1);
  const glm::vec2 thumb{560, 420};  // in the touch area beside the joystick
  // Read before the press, because the joystick's base moves to the finger; this is the place it
  // must return to.
  const glm::vec2 rest = knob().moveBackPos;
  Press(thumb);
  MoveFinger(thumb + glm::vec2(0, 60));
  MoveFinger(thumb + glm::vec2(0, 90));
  ASSERT_EQ(knob().operateType, OperateEnum::Move);
  // The finger is not lifted anywhere in this test, so the cancel alone has to release the stick.
  input().QueueCancelPointers();
  Frames(2);
  EXPECT_EQ(knob().operateType, OperateEnum::Up);
  EXPECT_EQ(knob().Horizontal(), 0);
  EXPECT_EQ(knob().Vertical(), 0);
  const glm::vec2 base(At("Level/Objects/Canvas/ForwardRocker")->transform().position());
  EXPECT_NEAR(glm::distance(base, rest), 0.0f, 0.5f) << "the joystick went back to its place";
  const glm::vec3 stopped = PlayerControl::playerControl->transform().position();
  RunFor(0.5);
  EXPECT_LT(glm::length(PlayerControl::playerControl->transform().position() - stopped), 0.05f);
}

TEST_F(ComfortFlowTest, ASecondFingerShootsWhileTheFirstKeepsWalking) {
  Enter(3, 2);
  RunFor(1);
  const glm::vec2 thumb{560, 420};  // in the touch area beside the joystick
  // The last argument tells the fingers apart: 0 holds the stick throughout while 1 taps the
  // attack button.
  Press(thumb, 0);
  MoveFinger(thumb + glm::vec2(0, 90), 0);
  const glm::vec3 start = PlayerControl::playerControl->transform().position();
  const glm::vec2 attack = CentreOf(Hud("Attack"));
  Press(attack, 1);
  Lift(attack, 1);
  EXPECT_TRUE(ButtonControl::buttonControl->isAttack);
  EXPECT_EQ(knob().operateType, OperateEnum::Move) << "the first finger still holds the stick";
  // Nudging the first finger from 90 to 95 and back after the second has lifted shows that its
  // moves still reach the stick.
  MoveFinger(thumb + glm::vec2(0, 95), 0);
  RunFor(1.5);
  MoveFinger(thumb + glm::vec2(0, 90), 0);
  EXPECT_EQ(knob().operateType, OperateEnum::Move);
  EXPECT_GT(glm::length(PlayerControl::playerControl->transform().position() - start), 1.0f);
  Lift(thumb + glm::vec2(0, 90), 0);
}

}  // namespace
}  // namespace game::testing
