/*
 * Loads text assets and a made-up clip type through the engine's resource cache and checks what is
 * found, how often it is decoded and how long it lives. The fixture points the cache at two
 * fixture folders, and some tests replace them with files in memory. Scene changes run through the
 * engine's scene manager, since unloading a scene is what empties the cache of scene-bound types.
 * Weak pointers and a decode counter show from outside whether an object was kept, dropped or
 * built again.
 */
#include "engine/res/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/MemoryAssetSource.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/res/TextAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::AssetFile;
using engine::Resources;
using engine::TextAsset;

// Stands in for a later module's resource type (an audio clip) and counts its decodes.
struct FakeClip {
  // Joins the file's name and its content, so one comparison shows both which file was chosen and
  // what was read.
  std::string source;
  // Static, so it outlives each test's fixture; SetUp sets it back to zero.
  static inline int decodes = 0;
  static std::shared_ptr<const FakeClip> FromFile(const AssetFile& file, Resources&) {
    // Counted before the check for empty bytes, so a decode that fails counts as well.
    ++decodes;
    if (file.bytes.empty()) return nullptr;
    return std::make_shared<const FakeClip>(FakeClip{file.file + ": " + file.bytes});
  }
};

std::string ReadWholeFile(const std::string& path) {
  // Binary mode keeps the carriage returns, which the byte-for-byte comparison depends on.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resources().SetLocator(engine::AssetLocator::FromFolders(
        {PRICKLY_TEST_FIXTURES "/res/generated", PRICKLY_TEST_FIXTURES "/res/source"}));
    FakeClip::decodes = 0;
  }
  Resources& resources() { return engine_.Get<Resources>(); }

  // Switches scenes through the real scene manager, so the unload notice is the engine's own.
  void ChangeScene() {
    auto& scenes = engine_.scenes();
    scenes.SetBuildList({"A", "B"});
    scenes.SetSource(std::make_shared<engine::JsonSceneSource>(
        test_support::MemoryFiles({{"scenes/A.json", R"({"objects": []})"}, {"scenes/B.json", R"({"objects": []})"}})));
    // Picks whichever of the two scenes is not active, so each call is a real change: from any
    // scene but A it goes to A, and from A to B.
    auto op = scenes.LoadScene(scenes.activeScene().name() == "A" ? "B" : "A");
    // The load is completed by running a frame; one must be enough, as the checks below expect.
    engine_.Frame(1.0 / 60);
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed());
  }

  // Googletest builds a new fixture for each test, so cached objects, registered loaders and paths
  // already warned about do not carry over.
  engine::Engine engine_;
};

TEST_F(ResourcesTest, TextAssetHoldsTheFileByteForByte) {
  for (const char* name : {"Plot01_en", "Plot01_zh"}) {
    auto text = resources().Load<TextAsset>(std::string("Texts/") + name);
    ASSERT_TRUE(text) << name;
    EXPECT_EQ(text->name(), name);
    EXPECT_EQ(text->text(), ReadWholeFile(std::string(PRICKLY_TEST_FIXTURES "/res/source/Texts/") + name + ".txt"));
  }
  auto english = resources().Load<TextAsset>("Texts/Plot01_en.txt");
  ASSERT_TRUE(english);
  EXPECT_EQ(english->text(), "A\r\nHello there.\r\nB\r\nHi!\r\n");
  // These three bytes are the UTF-8 byte order mark. The loop above compares text() with the whole
  // file, so the mark must stay there too.
  EXPECT_EQ(resources().Load<TextAsset>("Texts/Plot01_zh")->bytes().substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(ResourcesTest, SameObjectWithinASceneReleasedWhenItUnloads) {
  auto first = resources().Load<TextAsset>("Texts/Plot01_en");
  EXPECT_EQ(resources().Load<TextAsset>("Texts/Plot01_en"), first);
  // Watches the object without owning it; once first is reset, only the cache can keep it alive.
  std::weak_ptr<const TextAsset> watch = first;
  first.reset();
  EXPECT_FALSE(watch.expired()) << "the cache holds it while the scene runs";

  ChangeScene();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(resources().cachedCount(), 0u);
  EXPECT_TRUE(resources().Load<TextAsset>("Texts/Plot01_en"));
}

TEST_F(ResourcesTest, HolderKeepsAResourceAliveAcrossTheUnload) {
  auto held = resources().Load<TextAsset>("Texts/Plot01_en");
  ChangeScene();
  EXPECT_EQ(held->name(), "Plot01_en");
  // The old object is still held, so its address cannot be reused and different pointers prove a
  // second load.
  EXPECT_NE(resources().Load<TextAsset>("Texts/Plot01_en"), held) << "a new scene reads the file again";
}

TEST_F(ResourcesTest, MissingResourceIsEmptyAndWarnsOncePerPath) {
  test_support::LogCapture log;
  EXPECT_FALSE(resources().Load<TextAsset>("Texts/Nowhere"));
  EXPECT_FALSE(resources().Load<TextAsset>("Texts/Nowhere"));
  // The scene change empties the cache but must not reset the memory of warned paths: three failed
  // loads, one of them in the new scene, give one warning.
  ChangeScene();
  EXPECT_FALSE(resources().Load<TextAsset>("Texts/Nowhere"));
  // Refused for its form, with a message other than the "not found in" of a missing file.
  EXPECT_FALSE(resources().Load<TextAsset>("../Texts/Plot01_en"));
  EXPECT_EQ(log.Count("Texts/Nowhere"), 1) << log.text();
  EXPECT_TRUE(log.Contains("warning: TextAsset 'Texts/Nowhere': not found in ")) << log.text();
  EXPECT_TRUE(log.Contains("res/generated")) << "the message lists the roots searched";
  EXPECT_TRUE(log.Contains("'../Texts/Plot01_en': not a valid resource path")) << log.text();
}

TEST_F(ResourcesTest, PluggedLoaderReadsItsOwnExtensionsInPreferenceOrder) {
  resources().RegisterLoader<FakeClip>("AudioClip", {".ogg", ".wav"}, &FakeClip::FromFile);
  auto key = resources().Load<FakeClip>("Sound/key");
  auto door = resources().Load<FakeClip>("Sound/door");
  ASSERT_TRUE(key && door);
  EXPECT_EQ(key->source, "Sound/key.ogg: generated key ogg");
  EXPECT_EQ(door->source, "Sound/door.wav: source door wav");
  EXPECT_FALSE(resources().Load<TextAsset>("Sound/key")) << "a text asset does not read .ogg files";
  // The third clip load comes from the cache, so the count stays at 2: one decode for key, one for
  // door.
  resources().Load<FakeClip>("Sound/key");
  EXPECT_EQ(FakeClip::decodes, 2);
}

TEST_F(ResourcesTest, FailedDecodeIsCachedAsEmptyForTheScene) {
  // The file exists but is empty, which makes FromFile return null. The second load must reuse
  // that empty result instead of decoding again.
  resources().SetLocator(test_support::MemoryFiles({{"Sound/silent.ogg", ""}}));
  resources().RegisterLoader<FakeClip>("AudioClip", {".ogg"}, &FakeClip::FromFile);
  EXPECT_FALSE(resources().Load<FakeClip>("Sound/silent"));
  EXPECT_FALSE(resources().Load<FakeClip>("Sound/silent"));
  EXPECT_EQ(FakeClip::decodes, 1);
}

TEST_F(ResourcesTest, TypeWithoutLoaderIsEmptyWithAWarning) {
  test_support::LogCapture log;
  EXPECT_FALSE(resources().Load<FakeClip>("Sound/key"));
  EXPECT_TRUE(log.Contains("no loader is registered")) << log.text();
}

}  // namespace

namespace {

// The clip is registered to live for the run and the text asset is not, so one scene change must
// drop the text and keep the clip. Releasing clips afterwards must leave the text cached.
TEST_F(ResourcesTest, RunLongTypesOutliveTheSceneAndReleaseDropsOneTypeOnly) {
  resources().RegisterLoader<FakeClip>("AudioClip", {".ogg", ".wav"}, &FakeClip::FromFile,
                                       engine::ResourceLifetime::Run);
  auto clip = resources().Load<FakeClip>("Sound/key");
  std::weak_ptr<const FakeClip> watchClip = clip;
  std::weak_ptr<const TextAsset> watchText = resources().Load<TextAsset>("Texts/Plot01_en");
  clip.reset();
  ChangeScene();
  EXPECT_TRUE(watchText.expired());
  ASSERT_FALSE(watchClip.expired()) << "kept for the whole run";
  EXPECT_EQ(resources().Load<FakeClip>("Sound/key"), watchClip.lock());
  EXPECT_EQ(FakeClip::decodes, 1);

  // Held on purpose: while it lives, an equal pointer after the release shows that the cache still
  // has the same object.
  auto text = resources().Load<TextAsset>("Texts/Plot01_en");
  resources().Release<FakeClip>();
  EXPECT_TRUE(watchClip.expired());
  EXPECT_EQ(resources().Load<TextAsset>("Texts/Plot01_en"), text);

  test_support::LogCapture log;
  resources().RemoveLoader<FakeClip>();
  EXPECT_FALSE(resources().HasLoader<FakeClip>());
  EXPECT_FALSE(resources().Load<FakeClip>("Sound/door"));
  EXPECT_TRUE(log.Contains("no loader is registered")) << log.text();
}

}  // namespace
