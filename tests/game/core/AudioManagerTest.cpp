// Sound and music by name, and the music and sound settings living in the sources' volumes.
#include <gtest/gtest.h>

#include "tests/game/support/GameTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "game/core/AudioManager.h"
#include "game/core/AudioSettings.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {

// Each test calls Load itself instead of getting it from a SetUp, so it can first set a frame rate
// or a saved mute, or leave the manager out altogether.
class AudioManagerTest : public testing::GameTest {
 protected:
  AudioManager* audio = nullptr;
  engine::AudioSource* music = nullptr;
  engine::AudioSource* sound = nullptr;

  void Load() {
    ASSERT_TRUE(LoadScene("Loading", "Empty"));
    engine::GameObject* object = engine::GameObject::Create("Audio");
    music = engine::GameObject::Create("Music", object)->AddComponent<engine::AudioSource>();
    sound = engine::GameObject::Create("Sound", object)->AddComponent<engine::AudioSource>();
    // Half volume is neither muted nor full, so later checks can tell a volume left alone (0.5)
    // from one written as 0 or 1.
    music->SetVolume(0.5f);
    audio = object->AddComponent<AudioManager>();
    audio->MusicPlayer = music;
    audio->SoundPlayer = sound;
    // Both players are assigned before this first frame, so the manager already has them when it
    // starts.
    Frames(1);
  }
};

TEST_F(AudioManagerTest, StartSetsTheFrameRateAndTheBackButtonLeaves) {
  // Starting from 30 makes the check for 60 meaningful: it passes only if loading the manager
  // changed the rate.
  engine.Get<engine::Application>().SetTargetFrameRate(30);
  Load();
  EXPECT_EQ(AudioManager::_instance.get(), audio);
  EXPECT_EQ(engine.Get<engine::Application>().targetFrameRate(), 60);
  engine.Get<engine::Application>().BackButtonPressed();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(AudioManagerTest, EffectsOverlapAsOneShots) {
  Load();
  audio->PlaySound("key");
  audio->PlaySound("win");
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"key", "win"}));
  EXPECT_EQ(silentAudio().effectsSounding().size(), 2u) << "both sound at once";
}

TEST_F(AudioManagerTest, MusicReplacesTheClipAndStartsFromTheBeginning) {
  Load();
  audio->PlayMusic("3");
  // Thirty frames move the first track on, so a time near zero afterwards belongs to a fresh
  // start, not to a position carried over.
  Frames(30);
  audio->PlayMusic("one");
  ASSERT_TRUE(music->clip());
  EXPECT_EQ(music->clip()->name(), "Music/one");
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0, 1e-6);
}

TEST_F(AudioManagerTest, MissingClipsPlayNothingAndStopTheMusic) {
  Load();
  audio->PlayMusic("0");
  audio->PlayMusic("no-such-track");
  EXPECT_FALSE(music->clip());
  EXPECT_FALSE(music->isPlaying());
  audio->PlaySound("no-such-sound");
  EXPECT_TRUE(SoundsPlayed().empty());
}

TEST_F(AudioManagerTest, SavedMutesSilenceTheSourcesAndMusicStillRuns) {
  // The saved value is a mute flag: 1 silences the source, while 0 or no entry leaves its volume
  // alone. Only music is written here, so sound stays at 1.
  save().SetInt(keys::kMusic, 1);
  Load();
  AudioSettings::ApplySavedMutes();
  EXPECT_EQ(music->volume(), 0);
  EXPECT_EQ(sound->volume(), 1) << "sound is on: the scene's volume stays";
  audio->PlayMusic("5");
  EXPECT_TRUE(music->isPlaying()) << "restarted while muted, it plays silently";
}

TEST_F(AudioManagerTest, UnmutedSourcesKeepTheScenesVolume) {
  Load();
  AudioSettings::ApplySavedMutes();
  EXPECT_EQ(music->volume(), 0.5f);
}

TEST_F(AudioManagerTest, TurningMusicBackOnGivesFullVolume) {
  Load();
  AudioSettings::SetMusicOn(false);
  EXPECT_EQ(save().GetInt(keys::kMusic), 1);
  EXPECT_EQ(music->volume(), 0);
  // The volume goes 0.5, 0, 1 across the two calls, so the scene's own level lasts only until the
  // first toggle.
  AudioSettings::SetMusicOn(true);
  EXPECT_EQ(save().GetInt(keys::kMusic), 0);
  EXPECT_EQ(music->volume(), 1) << "not the 0.5 the scene had";
}

TEST_F(AudioManagerTest, TheToggleClickSoundsBeforeTheNewVolume) {
  Load();
  AudioSettings::SetSoundOn(false);
  // Each toggle adds one click to the record: entry 0 comes from switching off, entry 1 from
  // switching on.
  ASSERT_EQ(silentAudio().effectsPlayed().size(), 1u);
  EXPECT_EQ(silentAudio().effectsPlayed()[0].clip, "Sound/key");
  EXPECT_EQ(silentAudio().effectsPlayed()[0].volume, 1) << "heard at the old volume";
  EXPECT_EQ(sound->volume(), 0);
  AudioSettings::SetSoundOn(true);
  EXPECT_EQ(silentAudio().effectsPlayed()[1].volume, 0) << "still muted when it clicks";
  EXPECT_EQ(sound->volume(), 1);
}

TEST_F(AudioManagerTest, CallsWithoutAnAudioManagerDoNothing) {
  // Load is skipped on purpose, so no manager exists. The static calls must cope with that, and
  // the setting must still reach the save.
  ASSERT_TRUE(LoadScene("Loading", "Empty"));
  AudioManager::Sound("key");
  AudioManager::Music("1");
  AudioSettings::ApplySavedMutes();
  AudioSettings::SetMusicOn(false);
  EXPECT_EQ(save().GetInt(keys::kMusic), 1);
  EXPECT_TRUE(SoundsPlayed().empty());
}

}  // namespace
}  // namespace game
