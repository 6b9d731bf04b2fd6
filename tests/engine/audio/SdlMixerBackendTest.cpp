// The real backend on SDL's dummy driver, which mixes with no sound card. Skipped where even that
// cannot open. The driver consumes audio on its own clock, so positions are checked loosely and
// nothing waits for time to pass.
#include <cstdlib>

#include "AudioTestFixture.h"
#include "engine/audio/SdlMixerBackend.h"

namespace engine::testing {
namespace {

class SdlMixerBackendTest : public AudioTest {
 protected:
  SdlMixerBackend* device = nullptr;
  void SetUp() override {
    AudioTest::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto opened = SdlMixerBackend::Open(error);
    if (!opened) GTEST_SKIP() << "no dummy audio device: " << error;
    device = opened.get();
    audio().UseBackend(std::move(opened));
  }
};

TEST_F(SdlMixerBackendTest, PlaysMovesPausesAndStopsMusicAndOverlapsEffects) {
  WriteOgg(assets / "Music/one.ogg", 3.0);
  WriteWav(assets / "Sound/key.wav", 2.0);
  ASSERT_EQ(audio().silentBackend(), nullptr);
  AudioSource* music = Source("MusicPlayer");
  music->SetClip(audio().Load("Music/one"));
  ASSERT_NE(music->clip(), nullptr);
  EXPECT_NEAR(music->clip()->length(), 3.0, 1e-3);

  music->Play();
  EXPECT_TRUE(music->isPlaying());
  music->Pause();
  music->SetTime(1.5);
  EXPECT_NEAR(music->time(), 1.5, 1e-9);
  music->UnPause();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 1.5, 0.5);
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->time(), 0.0);

  AudioSource* sound = Source("SoundPlayer");
  auto key = audio().Load("Sound/key");
  sound->PlayOneShot(key);
  sound->PlayOneShot(key);
  EXPECT_EQ(device->effectsSounding(), 2);
}

// What a phone reads from its package is bytes, never a path: nothing is read from the file once
// the clip is loaded.
TEST_F(SdlMixerBackendTest, PlaysFromTheBytesItLoaded) {
  WriteOgg(assets / "Music/one.ogg", 3.0);
  AudioSource* music = Source("MusicPlayer");
  music->SetClip(audio().Load("Music/one"));
  std::filesystem::remove_all(assets / "Music");
  music->Play();
  EXPECT_TRUE(music->isPlaying());
  music->PlayOneShot(music->clip());
  EXPECT_EQ(device->effectsSounding(), 1);
}

}  // namespace
}  // namespace engine::testing
