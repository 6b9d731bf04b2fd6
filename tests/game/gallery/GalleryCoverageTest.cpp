// The gallery shows every model the build makes and every picture the manifest lists, so a new
// asset that nobody placed in scenes/Gallery.json fails here by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace game {
namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

void CollectTexts(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_string()) out.insert(j.get<std::string>());
  if (j.is_structured())
    for (const auto& item : j) CollectTexts(item, out);
}

class GalleryCoverage : public ::testing::Test {
 protected:
  void SetUp() override { CollectTexts(ReadJson(fs::path(PRICKLY_SOURCE_ASSETS) / "scenes/Gallery.json"), named); }
  std::set<std::string> named;  // every text of the gallery scene: model paths, sprites, prefabs
};

TEST_F(GalleryCoverage, EveryBuiltModelIsOnAShelf) {
  const fs::path models = fs::path(PRICKLY_GENERATED_ASSETS) / "Models";
  ASSERT_TRUE(fs::is_directory(models)) << "build the assets first";
  int seen = 0;
  for (const auto& entry : fs::recursive_directory_iterator(models)) {
    if (entry.path().extension() != ".glb") continue;
    ++seen;
    const std::string path = "Models/" + fs::relative(entry.path(), models).replace_extension().generic_string();
    // A skin is shown through its level prefab, which names the model itself.
    const std::string skinPrefab = path.starts_with("Models/Cactus/") ? path.substr(std::string("Models/").size()) : "";
    EXPECT_TRUE(named.contains(path) || named.contains(skinPrefab)) << path << " is not in the gallery";
  }
  EXPECT_GT(seen, 0);
}

TEST_F(GalleryCoverage, EveryPictureOfTheManifestIsOnTheSheet) {
  const auto manifest = ReadJson(fs::path(PRICKLY_SOURCE_ASSETS) / "recipes/pictures/pictures.json");
  for (const auto& picture : manifest.at("pictures")) {
    const std::string sprite = "Sprites/" + picture.at("name").get<std::string>();
    EXPECT_TRUE(named.contains(sprite)) << sprite << " is not in the gallery";
  }
}

}  // namespace
}  // namespace game
