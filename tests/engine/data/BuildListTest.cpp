/*
 * Reads the ordered list of scene names from scenes/build.json and hands it to the scene manager,
 * where a name's position becomes its build index. The first two tests use the game's own list
 * through the default locator, so they must change along with that file. The last feeds faulty
 * lists from memory and checks that a failed Configure leaves the previous list in place.
 */
#include "engine/data/BuildList.h"

#include <gtest/gtest.h>

#include "tests/engine/support/MemoryAssetSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace {

TEST(BuildList, TheGameShipsLoadingThenTheLevelsThenTheHomeScenesThenTheGallery) {
  std::string error;
  auto names = engine::BuildList::Read(*engine::AssetLocator::Default(), error);
  ASSERT_TRUE(names) << error;
  // One loading scene, 36 levels and the five names checked at the end make 42.
  ASSERT_EQ(names->size(), 42u);
  EXPECT_EQ((*names)[0], "Loading");
  // Loading takes index 0, so a level's number is also its index.
  for (int level = 1; level <= 36; ++level) EXPECT_EQ((*names)[level], std::to_string(level));
  // The game loads the home scenes by name and the levels by index; the development gallery
  // comes after them all so that no index moves.
  EXPECT_EQ(std::vector<std::string>(names->begin() + 37, names->end()),
            (std::vector<std::string>{"HomeOne", "HomeOne 1", "HomeTwo", "HomeTwo 1", "Gallery"}));
}

TEST(BuildList, ConfiguresTheSceneManager) {
  engine::Engine e;
  std::string error;
  ASSERT_TRUE(engine::BuildList::Configure(e.scenes(), engine::AssetLocator::Default(), error)) << error;
  EXPECT_EQ(e.scenes().BuildIndexOf("Loading"), 0);
  EXPECT_EQ(e.scenes().BuildIndexOf("12"), 12);
  // The home scenes start at 37, after Loading and the 36 levels, and this is the fourth of them:
  // 37 + 3 = 40.
  EXPECT_EQ(e.scenes().BuildIndexOf("HomeTwo 1"), 40);
}

TEST(BuildList, BadListsFailNamingTheFileAndLeaveTheManagerAlone) {
  struct Row {
    const char* text;  // nullptr: no file
    const char* error;
  };
  const Row rows[] = {
      {nullptr, "scenes/build.json: no such file in memory"},
      {"{\"scenes\": [", "scenes/build.json: not valid JSON"},
      {"[\"Loading\"]", "scenes/build.json: expected an object with a \"scenes\" array of names"},
      {"{\"scenes\": \"Loading\"}", "expected an object with a \"scenes\" array"},
      {"{\"scenes\": [\"Loading\", 1]}", "scenes/build.json: entry 1 is not a scene name: the number 1"},
      {"{\"scenes\": [\"\"]}", "entry 0 is not a scene name"},
      {"{\"scenes\": [\"../x\"]}", "entry 0 is not a scene name"},
      {"{\"scenes\": [\"1\", \"2\", \"1\"]}", "scenes/build.json: scene '1' is listed twice"},
  };
  engine::Engine e;
  // A list that no row contains, so any partial change by a failed Configure would show.
  e.scenes().SetBuildList({"Kept"});
  for (const Row& row : rows) {
    std::map<std::string, std::string> files;
    if (row.text) files["scenes/build.json"] = row.text;
    std::string error;
    EXPECT_FALSE(engine::BuildList::Configure(e.scenes(), test_support::MemoryFiles(files), error));
    // Looks for the expected text anywhere in the message, so a row may leave out the file name in
    // front.
    EXPECT_NE(error.find(row.error), std::string::npos) << error;
    EXPECT_EQ(e.scenes().buildList(), std::vector<std::string>{"Kept"});
  }
}

}  // namespace
