/*
 * Checks how a locale becomes an English language name, which environment variable supplies the
 * locale, and how the subsystem holds on to the answer. The static functions are tested with
 * tables, the subsystem with a fixture whose device language is Japanese. Environment changes are
 * undone by ScopedEnvironment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScopedEnvironment.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using testing::ScopedEnvironment;

TEST(SystemLanguage, NamesLocalesInEnglish) {
  struct Row {
    const char* locale;
    const char* name;
  };
  // Only the language part counts, so region, script, encoding and modifier make no difference. C
  // and POSIX name no language and give an empty string.
  const Row rows[] = {
      {"zh_CN.UTF-8", "Chinese"},
      {"zh_TW", "Chinese"},
      {"zh-Hant-TW", "Chinese"},
      {"zh_HK.Big5", "Chinese"},
      {"ja_JP", "Japanese"},
      {"en_US.UTF-8", "English"},
      {"de_DE@euro", "German"},
      {"fr", "French"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(SystemLanguage::EnglishName(row.locale), row.name) << row.locale;
}

// The first variable that is set decides, in gettext's order.
TEST(SystemLanguage, ReadsTheEnvironmentInOrder) {
  struct Row {
    std::optional<std::string> language, lcAll, lcMessages, lang;
    const char* expected;
  };
  // Empty values are passed over like unset ones, and so is an empty entry at the head of
  // LANGUAGE's list. POSIX in LC_ALL does decide, though: LANG is not consulted and the name is
  // empty.
  const Row rows[] = {
      {{}, {}, {}, {}, ""},
      {{}, {}, {}, "zh_CN.UTF-8", "Chinese"},
      {{}, {}, {}, "C", ""},
      {{}, {}, "ja_JP.UTF-8", "en_US.UTF-8", "Japanese"},
      {{}, "zh_TW.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8", "Chinese"},
      {{}, "POSIX", {}, "zh_CN.UTF-8", ""},
      {"ja:en", "zh_CN.UTF-8", {}, {}, "Japanese"},
      {"zh_TW:en_US", {}, {}, "en_US.UTF-8", "Chinese"},
      {":en_GB", {}, {}, "zh_CN.UTF-8", "English"},
      {"", "", "", "ja_JP", "Japanese"},
  };
  for (const Row& row : rows) {
    ScopedEnvironment env;
    env.Set("LANGUAGE", row.language);
    env.Set("LC_ALL", row.lcAll);
    env.Set("LC_MESSAGES", row.lcMessages);
    env.Set("LANG", row.lang);
    EXPECT_EQ(SystemLanguage::EnglishName(SystemLanguage::PreferredLocale()), row.expected)
        << "LANGUAGE=" << row.language.value_or("-") << " LC_ALL=" << row.lcAll.value_or("-")
        << " LC_MESSAGES=" << row.lcMessages.value_or("-") << " LANG=" << row.lang.value_or("-");
  }
}

class SystemLanguageSubsystem : public ::testing::Test {
 protected:
  // The subsystem already exists when this runs, so these values count only because it reads the
  // environment later. Being declared first, env restores the old values after the engine is gone.
  void SetUp() override {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.Set(name, std::nullopt);
    env.Set("LANG", "ja_JP.UTF-8");
  }
  ScopedEnvironment env;
  Engine engine;
  SystemLanguage& language = engine.Get<SystemLanguage>();
};

TEST_F(SystemLanguageSubsystem, CommandLineOverrideWins) {
  EXPECT_EQ(language.name(), "Japanese");
  EXPECT_TRUE(language.SetOverride("zh"));
  EXPECT_EQ(language.name(), "Chinese");
  EXPECT_TRUE(language.SetOverride("en"));
  EXPECT_EQ(language.name(), "English");
  // An empty override removes the earlier one and brings the device language back.
  EXPECT_TRUE(language.SetOverride(""));
  EXPECT_EQ(language.name(), "Japanese");
}

TEST_F(SystemLanguageSubsystem, UnknownOverrideIsIgnoredWithAWarning) {
  language.SetOverride("zh");
  std::string logged;
  log::CaptureInto(&logged);
  // French has an English name in the table above but is refused as an override, and the earlier
  // choice stays.
  EXPECT_FALSE(language.SetOverride("fr"));
  log::CaptureInto(nullptr);
  EXPECT_EQ(language.name(), "Chinese");
  EXPECT_THAT(logged, HasSubstr("warning:"));
}

// A language change on the device takes effect at the next launch.
TEST_F(SystemLanguageSubsystem, DeviceLanguageIsReadOncePerRun) {
  EXPECT_EQ(language.name(), "Japanese");
  env.Set("LANG", "zh_CN.UTF-8");
  EXPECT_EQ(language.name(), "Japanese");
}

}  // namespace
}  // namespace engine
