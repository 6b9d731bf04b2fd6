// The game's prefabs and animators find parts by name: every shipped recipe of a family must give
// the nodes and clips the game looks up, and looping clips must loop without a jump.
#include "RecipeCompiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using modelgen::Model;

// What one folder of recipes owes the game. The nodes are a minimum, and a model may have more;
// the clips are the exact set, in any order.
struct Family {
  const char* folder;
  std::vector<std::string> nodes;
  std::vector<std::string> clips;
};

const Family kFamilies[] = {
    {"Cactus", {"body", "armL", "armR", "footL", "footR", "top", "visual angle", "firePoint", "shield"},
     {"idle", "walk", "attack", "hit", "win", "die"}},
    {"Enemies", {"body", "head", "healthBar", "attack"}, {"idle", "walk", "attack", "hit"}},
    {"Bosses", {"body", "head", "healthBar", "attack"}, {"idle", "walk", "attack", "hit"}},
    {"Pickups", {"item", "collider"}, {"idle"}},
    {"Effects", {"burst"}, {"play"}},
};

// Lists the .json files directly inside a family's folder, without going into subfolders. They are
// sorted because the directory iterator promises no order, and failures should come in the same
// order on every machine.
std::vector<std::filesystem::path> Recipes(const char* folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MODEL_RECIPE_ROOT) / folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

bool HasNode(const Model& model, const std::string& name) {
  return std::any_of(model.nodes.begin(), model.nodes.end(), [&](const auto& n) { return n.name == name; });
}

TEST(ShippedModels, EachFamilyCarriesExactlyItsNodesAndClips) {
  for (const Family& family : kFamilies) {
    const auto files = Recipes(family.folder);
    // A renamed or empty folder would otherwise pass, as the loop below would have nothing to
    // check.
    EXPECT_FALSE(files.empty()) << family.folder;
    for (const auto& file : files) {
      SCOPED_TRACE(file.string());
      const Model model = modelgen::RecipeCompiler::Compile(file).model;
      for (const std::string& node : family.nodes) EXPECT_TRUE(HasNode(model, node)) << node;
      std::vector<std::string> clips;
      for (const auto& clip : model.clips) clips.push_back(clip.name);
      // Fails on a surplus clip as well as on a missing one, so a new clip has to be entered in
      // kFamilies too.
      EXPECT_THAT(clips, ::testing::UnorderedElementsAreArray(family.clips));
    }
  }
}

TEST(ShippedModels, TwelveHeroSkinsWithAHiddenBubble) {
  const auto files = Recipes("Cactus");
  // Together with the names 0.json to 11.json opened below, the count of twelve rules out both a
  // gap in the numbering and an extra recipe.
  ASSERT_EQ(files.size(), 12u);
  for (int skin = 0; skin < 12; ++skin) {
    const auto file = std::filesystem::path(MODEL_RECIPE_ROOT) / "Cactus" / (std::to_string(skin) + ".json");
    SCOPED_TRACE(file.string());
    const Model model = modelgen::RecipeCompiler::Compile(file).model;
    // One skin prefab serves every skin: its objects follow node paths such as "Cactus/body/armL".
    EXPECT_EQ(model.nodes.front().name, "Cactus");
    const auto shield = std::find_if(model.nodes.begin(), model.nodes.end(), [](const auto& n) { return n.name == "shield"; });
    // Must stop the test here, since the end iterator cannot be dereferenced below.
    ASSERT_NE(shield, model.nodes.end());
    EXPECT_EQ(shield->pose.scale, glm::vec3(0.0f)) << "the shield action grows the bubble from nothing";
    // Checked before the first primitive is used for the material; one primitive also means the
    // bubble has a single material.
    ASSERT_EQ(shield->primitives.size(), 1u);
    const auto& bubble = model.materials[static_cast<std::size_t>(shield->primitives[0].material)];
    EXPECT_TRUE(bubble.isBlended);
    EXPECT_NEAR(bubble.baseColor.a, 0.35f, 0.01f);
  }
}

TEST(ShippedModels, LoopingClipsEndWhereTheyStart) {
  for (const char* folder : {"Cactus", "Enemies", "Bosses", "Pickups"}) {
    for (const auto& file : Recipes(folder)) {
      const Model model = modelgen::RecipeCompiler::Compile(file).model;
      for (const auto& clip : model.clips) {
        // A clip that does not mention "loop" counts as one that plays once, and may end anywhere.
        if (!clip.extras.value("loop", false)) continue;
        for (const auto& track : clip.tracks) {
          const glm::vec4 a = track.values.front(), b = track.values.back();
          // A quaternion and its negative are the same rotation, so rotations compare by the size
          // of their dot product: q against -q gives 1 - |-1| = 0, where a plain difference would
          // give 2. Translation and scale have no such twin and use the distance.
          const float gap = track.channel == modelgen::Channel::Rotation ? 1.0f - std::abs(glm::dot(a, b)) : glm::length(a - b);
          EXPECT_LT(gap, 1e-4f) << file << " " << clip.name << " node " << model.nodes[static_cast<std::size_t>(track.node)].name;
        }
      }
    }
  }
}

TEST(ShippedModels, EnemyAttackClipsOpenAndCloseTheAttackVolume) {
  for (const char* folder : {"Enemies", "Bosses"}) {
    for (const auto& file : Recipes(folder)) {
      const Model model = modelgen::RecipeCompiler::Compile(file).model;
      const auto attack = std::find_if(model.clips.begin(), model.clips.end(), [](const auto& c) { return c.name == "attack"; });
      ASSERT_NE(attack, model.clips.end()) << file;
      const auto& events = attack->extras.at("events");
      // The volume must open before it closes. Looking the events up with at() throws if either is
      // absent, so a missing event fails the test as well.
      EXPECT_LT(events.at("EnemyAttack").get<float>(), events.at("EnemyAttackClose").get<float>()) << file;
    }
  }
}

}  // namespace
