/*
 * Runs audio clips and sources through the engine on the silent backend, using small sound files
 * written into a temporary folder. The tests follow a clip from its resource path through Load
 * into a cache that lasts as long as the scene, and on to a source that can keep the clip alive
 * after the cache drops it. They also cover which file answers when several match a path, and how
 * failures reach the log.
 */
#include <fstream>

#include "tests/engine/scene/EmptySceneSource.h"
#include "AudioTestFixture.h"
#include "engine/EngineComponents.h"
#include "engine/audio/AudioFileLength.h"

namespace engine::testing {
namespace {

class AudioSystemTest : public AudioTest {
 protected:
  // Replaces the build list and scene source, so no scene file is needed. The frame after
  // LoadScene lets the switch finish before the caller looks at the cache.
  void ChangeScene() {
    engine.scenes().SetBuildList({"Loading", "1"});
    engine.scenes().SetSource(std::make_shared<EmptySceneSource>());
    engine.scenes().LoadScene("1");
    Frames(1);
  }
};

TEST_F(AudioSystemTest, ClipsAreSharedWithinASceneAndLetGoWhenItEnds) {
  auto first = Clip("Music/one", 4.0);
  EXPECT_EQ(audio().Load("Music/one"), first);
  EXPECT_EQ(audio().cachedClipCount(), 1u);

  GameObject* keeper = GameObject::Create("AudioKeeper");
  GameObject::DontDestroyOnLoad(keeper);
  auto* music = keeper->AddComponent<AudioSource>();
  music->SetClip(first);
  music->Play();
  std::weak_ptr<AudioClip> watch = first;
  // Drops the test's own reference, leaving the cache and the source as holders; otherwise the
  // expiry check at the end could not succeed.
  first.reset();

  ChangeScene();
  EXPECT_EQ(audio().cachedClipCount(), 0u);
  EXPECT_FALSE(watch.expired()) << "a source that plays the clip keeps it";
  EXPECT_TRUE(music->isPlaying());
  // The source still holds the old clip here, so lock() gives a real pointer and the comparison
  // proves that a second clip was made.
  EXPECT_NE(audio().Load("Music/one"), watch.lock()) << "the new scene loads its own";
  music->SetClip(nullptr);
  EXPECT_TRUE(watch.expired());
}

TEST_F(AudioSystemTest, ACopyOfASourceHasTheSameClipAndSettings) {
  RegisterEngineComponents();
  AudioSource* original = Music(4.0);
  original->SetLoop(true);
  original->SetVolume(0.25f);
  auto* copy = GameObject::Instantiate(original->gameObject())->GetComponent<AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip(), original->clip()) << "the scene's cached clip";
  EXPECT_TRUE(copy->loop());
  EXPECT_EQ(copy->volume(), 0.25f);
  EXPECT_FALSE(copy->isPlaying());
}

TEST_F(AudioSystemTest, AMissingClipWarnsOnceForTheWholeRun) {
  EXPECT_EQ(audio().Load("Sound/none"), nullptr);
  EXPECT_NE(logged.find("Sound/none"), std::string::npos);
  // The scene change empties the clip cache, so the silence of the second Load shows that the
  // record of warnings outlives the scene.
  ChangeScene();
  logged.clear();
  EXPECT_EQ(audio().Load("Sound/none"), nullptr);
  EXPECT_EQ(logged.find("Sound/none"), std::string::npos) << "said once, as for every missing resource";
}

TEST_F(AudioSystemTest, ClipLengthsComeFromTheirFiles) {
  WriteWav(assets / "Sound/short.wav", 1.5);
  WriteOgg(assets / "Music/long.ogg", 2.0);
  auto shortClip = audio().Load("Sound/short");
  auto longClip = audio().Load("Music/long");
  ASSERT_NE(shortClip, nullptr);
  ASSERT_NE(longClip, nullptr);
  EXPECT_NEAR(shortClip->length(), 1.5, 1e-3);
  EXPECT_NEAR(longClip->length(), 2.0, 1e-3);
  EXPECT_EQ(longClip->name(), "Music/long");
}

TEST_F(AudioSystemTest, OggComesBeforeWavAndTheFirstRootBeforeTheNext) {
  TempFolder generated;
  engine.Get<Resources>().SetLocator(AssetLocator::FromFolders({generated.Path(), assets.Path()}));
  WriteWav(assets / "Music/one.wav", 1.0);
  WriteOgg(assets / "Music/one.ogg", 2.0);
  WriteWav(assets / "Sound/key.wav", 1.0);
  // The same path and extension exist in both roots with different lengths, so the 0.5 seconds
  // read below identify the first root as the source.
  WriteWav(generated / "Sound/key.wav", 0.5);
  EXPECT_NEAR(audio().Load("Music/one")->length(), 2.0, 1e-3);
  EXPECT_NEAR(audio().Load("Sound/key")->length(), 0.5, 1e-3);
}

TEST_F(AudioSystemTest, AnUnreadableFileWarnsAndLoadsNothing) {
  struct Row {
    const char* file;
    const char* text;
  };
  for (Row row : {Row{"Sound/noise.ogg", "not a sound"}, Row{"Sound/empty.wav", ""}}) {
    std::filesystem::create_directories(assets / "Sound");
    std::ofstream(assets / row.file) << row.text;
    // Load takes a path without its extension: "Sound/noise.ogg" becomes "Sound/noise", while the
    // warning must name the full file.
    std::string path = std::filesystem::path(row.file).replace_extension().string();
    logged.clear();
    EXPECT_EQ(audio().Load(path), nullptr) << row.file;
    EXPECT_NE(logged.find(row.file), std::string::npos) << logged;
  }
  std::string error;
  // A negative length signals failure, with the reason left in error.
  EXPECT_LT(AudioFileLength::Read(AssetFile{"Sound/tune", "Sound/tune.mp3", "memory", "ID3"}, error), 0);
  EXPECT_NE(error.find(".mp3"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::testing
