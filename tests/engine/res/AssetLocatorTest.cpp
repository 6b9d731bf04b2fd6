/*
 * Looks up paths in two fixture folders whose order matters, and checks which file answers, with
 * which bytes, or that none does. A table covers names with and without extensions; the other
 * tests cover the parts of a found file, malformed paths, the description text and the default
 * roots. Nearly all of them share FixtureRoots, which puts the generated folder ahead of the
 * source one.
 */
#include "engine/res/AssetLocator.h"

#include <gtest/gtest.h>

namespace {

using engine::AssetLocator;

std::shared_ptr<const AssetLocator> FixtureRoots() {
  return AssetLocator::FromFolders({PRICKLY_TEST_FIXTURES "/res/generated", PRICKLY_TEST_FIXTURES "/res/source"});
}

// One lookup and its outcome. An empty extension list sets no preference: "Texts/Plot01_en" then
// still finds the .txt file.
struct FindCase {
  const char* path;
  std::vector<std::string> extensions;
  const char* expectedBytes;  // nullptr: nothing is found
};

TEST(AssetLocator, FindsFilesWithAndWithoutExtensionsGeneratedRootFirst) {
  const FindCase cases[] = {
      {"Sound/key", {".ogg", ".wav"}, "generated key ogg"},
      {"Sound/key", {".wav", ".ogg"}, "generated key ogg"},  // an earlier root beats a preferred extension
      {"Sound/key.ogg", {".ogg"}, "generated key ogg"},
      {"Sound/key.wav", {".ogg", ".wav"}, "source key wav"},
      {"Sound/key", {}, "generated key ogg"},
      {"Sound/door", {".ogg", ".wav"}, "source door wav"},
      {"Sound/door", {".ogg"}, nullptr},
      {"Texts/Plot01_en", {".txt"}, "A\r\nHello there.\r\nB\r\nHi!\r\n"},
      {"Texts/Plot01_en", {}, "A\r\nHello there.\r\nB\r\nHi!\r\n"},
      {"Texts/readme", {}, "no extension"},
      {"Texts/Plot01", {}, nullptr},      // a stem must match whole
      {"Texts/Plot01_e", {".txt"}, nullptr},
      {"texts/Plot01_en", {".txt"}, nullptr},  // names are case-sensitive
      {"Sound", {}, nullptr},             // folders are not files
  };
  auto roots = FixtureRoots();
  for (const FindCase& c : cases) {
    auto file = roots->Read(c.path, c.extensions);
    if (!c.expectedBytes) {
      // The message may read file->file because it is evaluated only when the check fails, which
      // means a file was found.
      EXPECT_FALSE(file) << c.path << " found " << file->file;
      continue;
    }
    ASSERT_TRUE(file) << c.path;
    EXPECT_EQ(file->bytes, c.expectedBytes) << c.path;
    // The path stays as it was asked for, even where an extension was added to find the file; the
    // full name is in file->file.
    EXPECT_EQ(file->path, c.path);
  }
}

TEST(AssetLocator, ReportsTheFileThatAnsweredAndItsParts) {
  auto file = FixtureRoots()->Read("Texts/Plot01_zh", {".txt"});
  ASSERT_TRUE(file);
  EXPECT_EQ(file->file, "Texts/Plot01_zh.txt");
  EXPECT_EQ(file->extension(), ".txt");
  EXPECT_EQ(file->stem(), "Plot01_zh");
  EXPECT_NE(file->origin.find("res/source"), std::string::npos);
}

TEST(AssetLocator, PathsThatLeaveTheRootsOrAreMalformedFindNothing) {
  auto roots = FixtureRoots();
  // Each path is tried with and without an extension list, so neither form of Find can skip the
  // validation.
  for (const char* path : {"", "/Sound/key", "../res/source/Sound/key", "Sound/../Sound/key", "Sound//key",
                           "./Sound/key", "Sound\\key", "Sound/key/", "Sound/."}) {
    EXPECT_FALSE(AssetLocator::IsValidPath(path)) << path;
    EXPECT_FALSE(roots->Find(path, {".ogg"})) << path;
    EXPECT_FALSE(roots->Find(path)) << path;
  }
  EXPECT_TRUE(AssetLocator::IsValidPath("HomeOne 1"));
  // Dots inside a name are fine; what is refused is a segment that is just "." or "..".
  EXPECT_TRUE(AssetLocator::IsValidPath("a.b/c..d"));
}

TEST(AssetLocator, DescribesItsRootsInOrder) {
  std::string text = FixtureRoots()->Describe();
  EXPECT_LT(text.find("res/generated"), text.find("res/source"));
  // An empty list of roots is allowed and has its own text.
  EXPECT_EQ(AssetLocator({}).Describe(), "no asset roots");
}

TEST(AssetLocator, DefaultRootsAreTheGeneratedThenTheSourceAssets) {
  std::string text = AssetLocator::Default()->Describe();
  EXPECT_EQ(text, std::string(PRICKLY_GENERATED_ASSETS) + ", " + PRICKLY_SOURCE_ASSETS);
  EXPECT_TRUE(AssetLocator::Default()->Find("scenes/build", {".json"}));
}

}  // namespace
