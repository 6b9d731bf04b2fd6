/*
 * Exercises Settings against real files in a temporary folder, against the shipped file and
 * against one held in memory. The fixture creates a fresh engine for each test and collects log
 * output in a string, so a test can check both the value returned and whether a warning came with
 * it. Files go through Write and Load; lookups name a dotted key and a default to fall back on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/engine/support/MemoryAssetSource.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time in separate
    // processes out of each other's folders.
    folder = std::filesystem::temp_directory_path() /
             ("prickly-settings-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    log::CaptureInto(&logged);
  }
  void TearDown() override {
    // Detached while `logged` still exists, as the log would otherwise keep a pointer to a string
    // that dies with the fixture.
    log::CaptureInto(nullptr);
    std::filesystem::remove_all(folder);
  }
  // Each call replaces the same file. The stream is a temporary that closes at the end of its
  // statement, so the text is on disk before the path is returned.
  std::filesystem::path Write(const std::string& text) {
    std::filesystem::path file = folder / "settings.json";
    std::ofstream(file) << text;
    return file;
  }

  std::filesystem::path folder;
  std::string logged;
  Engine engine;
  // Initialised from `engine`, so it has to be declared after it.
  Settings& settings = engine.Get<Settings>();
};

// Load is not called here, so the values come from the file Settings finds on its own.
TEST_F(SettingsTest, ShippedFileNamesTheDevelopmentServerAndEveryAdIdentifier) {
  EXPECT_EQ(settings.GetString("adConfigServer", ""), "http://127.0.0.1:5000");
  for (const char* key : {"admob.rewardedAdUnitId", "admob.interstitialAdUnitId",
                          "admob.bannerAdUnitId", "pangle.rewardedVideoSlotCode",
                          "pangle.fullScreenVideoSlotCode", "pangle.bannerSlotCode"}) {
    EXPECT_THAT(settings.GetString(key, ""), ::testing::Not(IsEmpty())) << key;
  }
  EXPECT_THAT(logged, ::testing::Not(HasSubstr("warning:")));
}

TEST_F(SettingsTest, ReadsTypedValuesByDottedKey) {
  ASSERT_TRUE(settings.Load(Write(R"({"server": {"address": "http://10.0.0.2:5000", "port": 5000,
      "retry": 0.5, "secure": true}})")));
  EXPECT_EQ(settings.GetString("server.address", ""), "http://10.0.0.2:5000");
  EXPECT_EQ(settings.GetInt("server.port", 0), 5000);
  EXPECT_DOUBLE_EQ(settings.GetNumber("server.retry", 0), 0.5);
  // A whole number can be read as a floating-point one too; the reverse fails for 2.5 in the next
  // test.
  EXPECT_DOUBLE_EQ(settings.GetNumber("server.port", 0), 5000);
  EXPECT_TRUE(settings.GetBool("server.secure", false));
  EXPECT_EQ(settings.GetString("server.missing", "fallback"), "fallback");
  EXPECT_EQ(settings.GetString("nowhere.at.all", "fallback"), "fallback");
  // The path goes on below a string value. That counts as a missing key, which gives the default
  // without a warning.
  EXPECT_EQ(settings.GetString("server.address.deeper", "fallback"), "fallback");
  EXPECT_THAT(logged, ::testing::Not(HasSubstr("warning:")));
}

TEST_F(SettingsTest, WrongTypesGiveTheDefaultWithAWarning) {
  settings.Load(
      Write(R"({"text": 5, "count": "five", "ratio": "half", "flag": 1, "huge": 99999999999,
                          "fraction": 2.5})"));
  EXPECT_EQ(settings.GetString("text", "d"), "d");
  EXPECT_EQ(settings.GetInt("count", 7), 7);
  // 99999999999 is beyond a 32-bit int, whose largest value is 2147483647, so the default comes
  // back and not a cut-off number.
  EXPECT_EQ(settings.GetInt("huge", 7), 7);
  EXPECT_EQ(settings.GetInt("fraction", 7), 7);
  EXPECT_DOUBLE_EQ(settings.GetNumber("ratio", 1.5), 1.5);
  EXPECT_FALSE(settings.GetBool("flag", false));
  EXPECT_THAT(logged, HasSubstr("warning: settings: count"));
}

TEST_F(SettingsTest, UnusableFilesGiveDefaultsWithAWarning) {
  for (std::string text :
       {"", "{ \"adConfigServer\": ", "[1, 2]", "\"just text\"", "{\"a\": 1} trailing"}) {
    // Emptied on each round, so every text has to cause a warning of its own.
    logged.clear();
    EXPECT_FALSE(settings.Load(Write(text))) << text;
    // A failed Load does not fall back to the shipped file, which has a value for this key.
    EXPECT_EQ(settings.GetString("adConfigServer", "default"), "default") << text;
    EXPECT_THAT(logged, HasSubstr("warning:")) << text;
  }
  logged.clear();
  EXPECT_FALSE(settings.Load(folder / "absent.json"));
  EXPECT_EQ(settings.GetInt("anything", 3), 3);
  EXPECT_THAT(logged, HasSubstr("warning:"));
}

TEST_F(SettingsTest, LoadingAnotherFileReplacesTheFirst) {
  settings.Load(Write(R"({"adConfigServer": "http://one:5000", "only": "first"})"));
  settings.Load(Write(R"({"adConfigServer": "http://two:5000"})"));
  EXPECT_EQ(settings.GetString("adConfigServer", ""), "http://two:5000");
  // The second file lacks this key, so a merge of the two would still give "first".
  EXPECT_EQ(settings.GetString("only", "gone"), "gone");
}

TEST_F(SettingsTest, CommandLineOverrideWinsOverTheFile) {
  settings.Override("adConfigServer", "http://127.0.0.1:6123");
  EXPECT_EQ(settings.GetString("adConfigServer", ""), "http://127.0.0.1:6123");
  // Loaded after the override, so a Load that dropped overrides would show the file's address.
  settings.Load(Write(R"({"adConfigServer": "http://two:5000"})"));
  EXPECT_EQ(settings.GetString("adConfigServer", ""), "http://127.0.0.1:6123");
}

TEST_F(SettingsTest, TheShippedFileComesThroughTheResourceRoots) {
  // The fixture already holds its Settings by now, so a locator set later must still decide which
  // file is read.
  engine.Get<Resources>().SetLocator(
      test_support::MemoryFiles({{"settings.json", R"({"adConfigServer": "http://127.0.0.1:7000"})"}}));
  EXPECT_EQ(settings.GetString("adConfigServer", ""), "http://127.0.0.1:7000");
}

}  // namespace
}  // namespace engine
