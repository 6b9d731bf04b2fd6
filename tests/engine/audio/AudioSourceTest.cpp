/*
 * Tests what an audio source does with its clip and its one-shots, checked through the fixture's
 * books of active streams and played effects. A test sets up a source, steps whole frames at 60 a
 * second, and compares position, volume and stream count with the time that should have passed.
 * The clip advances on real time even when the game's time scale is 0, and the advertisement
 * routes depend on that.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/scene/FieldWriter.h"
#include "AudioTestFixture.h"
#include "engine/scene/Time.h"

namespace engine::testing {
namespace {

constexpr double kTolerance = 1e-4;

class AudioSourceTest : public AudioTest {
 protected:
  // Returns -1 unless exactly one stream is active. Volumes stay within 0 to 1, so a comparison
  // with 0 also proves that a silent stream exists.
  float StreamVolume() {
    auto streams = books().activeStreams();
    return streams.size() == 1 ? streams[0].volume : -1.0f;
  }
};

TEST_F(AudioSourceTest, OneShotsOfOneFrameAllSoundTogether) {
  AudioSource* sound = Source("SoundPlayer");
  auto key = Clip("Sound/key", 0.3);
  auto launch = Clip("Sound/launch", 0.5);
  sound->PlayOneShot(key);
  sound->PlayOneShot(launch);
  sound->PlayOneShot(key);
  Frames(1);
  ASSERT_EQ(books().effectsSounding().size(), 3u) << "the same clip twice in a frame overlaps too";
  // With the frame before, 25 frames or about 0.42 s have passed: both 0.3 s keys are over and the
  // 0.5 s launch still sounds.
  Frames(24);  // 0.4 s
  auto sounding = books().effectsSounding();
  ASSERT_EQ(sounding.size(), 1u);
  EXPECT_EQ(sounding[0].clip, "Sound/launch");
}

TEST_F(AudioSourceTest, OneShotsDoNotDisturbTheClip) {
  AudioSource* source = Music();
  source->Play();
  Frames(30);
  source->PlayOneShot(Clip("Sound/key", 0.3));
  Frames(30);
  EXPECT_TRUE(source->isPlaying());
  // Two runs of 30 frames make 1.0 s, so the one-shot in between neither restarted nor delayed the
  // clip.
  EXPECT_NEAR(source->time(), 1.0, kTolerance);
}

TEST_F(AudioSourceTest, VolumeZeroStillPlaysSilently) {
  AudioSource* music = Music();
  AudioSource* sound = Source("SoundPlayer");
  music->SetVolume(0);
  sound->SetVolume(0);
  music->Play();
  sound->PlayOneShot(Clip("Sound/key", 0.3));
  Frames(30);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.5, kTolerance) << "a muted clip keeps its place";
  EXPECT_EQ(StreamVolume(), 0.0f);
  ASSERT_EQ(books().effectsPlayed().size(), 1u);
  EXPECT_EQ(books().effectsPlayed()[0].volume, 0.0f);

  music->SetVolume(1);
  EXPECT_EQ(StreamVolume(), 1.0f) << "the clip follows the volume at once";
  sound->SetVolume(0.5f);
  sound->PlayOneShot(Clip("Sound/key", 0.3), 0.5f);
  // Index 1 is the second shot, since the silent one was recorded too. Its volume is the source's
  // 0.5 times the call's 0.5, which is 0.25.
  EXPECT_EQ(books().effectsPlayed()[1].volume, 0.25f) << "one-shots scale the source's volume";
}

TEST_F(AudioSourceTest, VolumeStaysBetweenZeroAndOne) {
  AudioSource* music = Music();
  for (auto [asked, kept] : std::vector<std::pair<float, float>>{{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.3f, 0.3f}}) {
    music->SetVolume(asked);
    EXPECT_EQ(music->volume(), kept) << "asked " << asked;
  }
}

// How each advertisement adapter puts the music back after its advertisement. The ad covers the
// game for three seconds, with the game paused as an interstitial pauses it.
struct AdRoute {
  const char* name;
  // Runs just before the game is paused. It may store the position in remembered or leave the
  // older value there.
  std::function<void(AudioSource& music, double& remembered)> before;
  // Runs once the time scale is back at 1, with whatever position before left behind.
  std::function<void(AudioSource& music, double remembered)> after;
  double resumesAt;  // < 0: where the music was when the ad began
};

// GoogleTest finds this by argument-dependent lookup and prints the route's name in failure
// messages instead of its raw bytes.
void PrintTo(const AdRoute& route, std::ostream* out) { *out << route.name; }

class AdvertisementRoute : public AudioSourceTest, public ::testing::WithParamInterface<AdRoute> {};

TEST_P(AdvertisementRoute, MusicContinuesWhereTheAdapterPutsIt) {
  const AdRoute& route = GetParam();
  AudioSource* music = Music();
  music->Play();
  Frames(120);
  // Differs from both the ad's start at 2.0 and a restart at 0, so the final position tells which
  // of the three a route used.
  double remembered = 0.5;  // an older remembered position, for routes that do not read one
  double atAdStart = music->time();
  ASSERT_NEAR(atAdStart, 2.0, kTolerance);

  route.before(*music, remembered);
  Time::SetTimeScale(0);
  // These 180 frames are three seconds of real time. Music left running would reach 5.0 here, so
  // the pause in time scale alone cannot make a route pass.
  Frames(180);
  Time::SetTimeScale(1);
  route.after(*music, remembered);

  double expected = route.resumesAt < 0 ? atAdStart : route.resumesAt;
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), expected, kTolerance);
  Frames(30);
  EXPECT_NEAR(music->time(), expected + 0.5, kTolerance) << "and plays on from there";
}

// Stop rewinds to 0, so routes that need the position read it before stopping; the comma operator
// keeps that order. Setting the time works before or after Play, and both orders end at 2.0. Pause
// keeps the position for UnPause, but a Stop after it still loses the place, as the last route
// shows.
INSTANTIATE_TEST_SUITE_P(
    AudioSource, AdvertisementRoute,
    ::testing::Values(
        AdRoute{"ReadStopThenSetAndPlay",
                [](AudioSource& m, double& t) { t = m.time(), m.Stop(); },
                [](AudioSource& m, double t) { m.SetTime(t), m.Play(); }, -1},
        AdRoute{"ReadStopThenPlayAndSet",
                [](AudioSource& m, double& t) { t = m.time(), m.Stop(); },
                [](AudioSource& m, double t) { m.Play(), m.SetTime(t); }, -1},
        AdRoute{"ReadStopPauseThenSetAndPlay",
                [](AudioSource& m, double& t) { t = m.time(), m.Stop(), m.Pause(); },
                [](AudioSource& m, double t) { m.SetTime(t), m.Play(); }, -1},
        AdRoute{"PauseThenSetOlderPositionAndPlay",
                [](AudioSource& m, double&) { m.Pause(); },
                [](AudioSource& m, double t) { m.SetTime(t), m.Play(); }, 0.5},
        AdRoute{"PauseThenUnPause",
                [](AudioSource& m, double&) { m.Pause(); },
                [](AudioSource& m, double) { m.UnPause(); }, -1},
        AdRoute{"StopThenPlayStartsOver",
                [](AudioSource& m, double&) { m.Stop(); },
                [](AudioSource& m, double) { m.Play(); }, 0.0},
        AdRoute{"PauseStopThenPlayStartsOver",
                [](AudioSource& m, double&) { m.Pause(), m.Stop(); },
                [](AudioSource& m, double) { m.Play(); }, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayResumesIt) {
  AudioSource* music = Music();
  music->Play();
  Frames(60);
  music->Pause();
  // A second of waiting while paused adds nothing: the position stays at 1.0, and 30 frames after
  // resuming it is 1.5.
  Frames(60);
  EXPECT_TRUE(music->isPaused());
  EXPECT_FALSE(music->isPlaying());
  EXPECT_NEAR(music->time(), 1.0, kTolerance);
  music->Play();
  Frames(30);
  EXPECT_NEAR(music->time(), 1.5, kTolerance) << "Play on a paused clip resumes it";
  music->Play();
  EXPECT_NEAR(music->time(), 0.0, kTolerance) << "Play on a playing clip starts it over";
}

TEST_F(AudioSourceTest, MusicRunsOnRealTimeWhileTheGameIsPaused) {
  AudioSource* music = Music();
  music->Play();
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_NEAR(music->time(), 1.0, kTolerance);
}

// After 150 frames, 2.5 s have passed on a 2 s clip. Played once, it has stopped and rewound to 0;
// looping, it is 0.5 s into its second pass.
TEST_F(AudioSourceTest, AClipThatEndsRewindsAndALoopWraps) {
  struct Row {
    bool loop;
    bool playing;
    double time;
  };
  for (Row row : {Row{false, false, 0.0}, Row{true, true, 0.5}}) {
    AudioSource* music = Music(2.0);
    music->SetLoop(row.loop);
    music->Play();
    Frames(150);
    EXPECT_EQ(music->isPlaying(), row.playing) << "loop " << row.loop;
    EXPECT_NEAR(music->time(), row.time, kTolerance) << "loop " << row.loop;
    music->Stop();
  }
}

// Positions are clamped to the clip's length, 5.0 becoming 2.0 and -1.0 becoming 0, and this holds
// without the clip ever being played.
TEST_F(AudioSourceTest, SetTimeStaysInsideTheClip) {
  AudioSource* music = Music(2.0);
  music->SetTime(5.0);
  EXPECT_NEAR(music->time(), 2.0, kTolerance);
  music->SetTime(-1.0);
  EXPECT_NEAR(music->time(), 0.0, kTolerance);
  AudioSource* empty = Source("empty");
  empty->SetTime(1.0);
  EXPECT_EQ(empty->time(), 0.0) << "without a clip there is no position";
}

TEST_F(AudioSourceTest, AMissingClipWarnsAndLeavesTheMusicSilent) {
  AudioSource* music = Music();
  music->Play();
  Frames(10);
  auto missing = audio().Load("Music/17");
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(logged.find("Music/17"), std::string::npos) << logged;
  // Setting a null clip has to end the stream already running, or the old music would play on with
  // no clip to account for it.
  music->SetClip(missing);
  music->Play();
  Frames(10);
  EXPECT_EQ(music->clip(), nullptr);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->time(), 0.0);
  EXPECT_EQ(books().activeStreamCount(), 0u) << "the old music stopped";

  // An unchanged log length proves that the repeated load added no text at all.
  size_t warnedLength = logged.size();
  EXPECT_EQ(audio().Load("Music/17"), nullptr);
  EXPECT_EQ(logged.size(), warnedLength) << "one warning a scene for one missing clip";
  Source("SoundPlayer")->PlayOneShot(audio().Load("Sound/nothing"));
  EXPECT_TRUE(books().effectsPlayed().empty());
}

TEST_F(AudioSourceTest, AnInactiveSourceStopsAndPlaysNothing) {
  AudioSource* music = Music();
  music->Play();
  Frames(10);
  // Deactivating ends the stream at once; no frame is stepped before the check.
  music->gameObject().SetActive(false);
  EXPECT_EQ(books().activeStreamCount(), 0u);
  // Both calls on an inactive object are refused with a warning, and neither is kept for later:
  // after reactivation the clip starts from 0 on a new Play.
  music->Play();
  music->PlayOneShot(Clip("Sound/key", 0.3));
  EXPECT_EQ(books().activeStreamCount(), 0u);
  EXPECT_TRUE(books().effectsPlayed().empty());
  EXPECT_NE(logged.find("MusicPlayer"), std::string::npos) << "a warning names the object";
  music->gameObject().SetActive(true);
  music->Play();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.0, kTolerance) << "deactivating stopped it";
}

TEST_F(AudioSourceTest, SceneFieldsLoadTheClipAndPlayOnEnable) {
  WriteWav(assets / "Music/one.wav", 3.0);
  auto tree = GameObject::New("AudioManager");
  auto* source = tree->AddComponent<AudioSource>();
  // The fields are written while the object is still outside any scene, so playback cannot depend
  // on a scene being there yet.
  FieldWriter::Apply(*source, {{"clip", std::string("Music/one")},
                                {"loop", true},
                                {"volume", 0.0f},
                                {"playOnAwake", true}});
  // Joining the active scene enables the source, and playOnAwake starts it within this call, as no
  // frame runs before the checks.
  engine.scenes().activeScene().Adopt(std::move(tree));
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_NEAR(source->clip()->length(), 3.0, 1e-3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop());
  EXPECT_EQ(StreamVolume(), 0.0f);
}

}  // namespace
}  // namespace engine::testing
