// A gallery shelf sets its exhibits in a row that reads from left to right for someone in front
// of it, fits each model into its cell standing on the floor, and captions each one.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gallery/GalleryShelf.h"
#include "game/gallery/WorldLabel.h"

namespace game {
namespace {

using engine::GameObject;

class GalleryShelfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In front of the shelf, looking back at it (the exhibits face +Z).
    GameObject* eye = GameObject::Create("Eye");
    eye->tag = engine::Camera::kMainCameraTag;
    eye->transform().localPosition = {0, 3, 20};
    eye->transform().LookAt({0, 1, 0});
    eye->AddComponent<engine::Camera>();
    labels = GameObject::Create("Labels");
    labels->AddComponent<engine::Canvas>();
    labels->AddComponent<engine::RectTransform>();
  }

  GameObject* Exhibit(GameObject* parent, const std::string& name, const std::string& model) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<engine::MeshRenderer>()->model = model;
    return o;
  }

  // A 1-unit cube, a 10 x 10 plane, and a cube whose renderer sits one level down (as in a
  // placed prefab whose model is on a child).
  GalleryShelf* Shelf() {
    auto tree = GameObject::New("Shelf");
    auto* shelf = tree->AddComponent<GalleryShelf>();
    shelf->cellSize = glm::vec3(2.0f);
    shelf->gap = 1.0f;
    shelf->title = "Things";
    shelf->labels = labels;
    shelf->plinth = GameObject::Create("Plinth");
    shelf->plinth->transform().localPosition = {0, -0.1f, 0};
    shelf->plinth->transform().localScale = {1, 0.2f, 1};
    tree->transform().localPosition = {0, 0, -4};
    GameObject* row = engine.scenes().activeScene().Adopt(std::move(tree));
    Exhibit(row, "cube", "Primitives/Cube");
    Exhibit(row, "plane", "Primitives/Plane");
    Exhibit(GameObject::Create("nested", row), "inner", "Primitives/Cube");
    return shelf;
  }

  std::vector<std::string> CaptionsLeftToRight() const {
    std::vector<std::pair<float, std::string>> placed;
    for (size_t i = 0; i < labels->childCount(); ++i) {
      GameObject* label = labels->child(i);
      if (!label->GetComponent<WorldLabel>()) continue;
      placed.emplace_back(label->transform().position().x, label->GetComponent<engine::Text>()->text);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> texts;
    for (auto& [x, text] : placed) texts.push_back(text);
    return texts;
  }

  engine::Engine engine;
  GameObject* labels = nullptr;
};

TEST_F(GalleryShelfTest, ExhibitsFillTheirCellsStandingOnTheFloorInOneRowOverThePlinth) {
  GalleryShelf* shelf = Shelf();
  engine.RunFrames(1);
  const GameObject& row = shelf->gameObject();
  struct Expected {
    const char* name;
    float scale;   // the cell over the model's largest side
    float height;  // of the origin, so that the model's lowest point is on the floor
  };
  const Expected expected[] = {{"cube", 2.0f, 1.0f}, {"plane", 0.2f, 0.0f}, {"nested", 2.0f, 1.0f}};
  const float pitch = shelf->cellSize.x + shelf->gap;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].name);
    const engine::Transform& t = row.child(i)->transform();
    EXPECT_FLOAT_EQ(t.localScale.x, expected[i].scale);
    EXPECT_NEAR(t.localPosition.y, expected[i].height, 1e-4f);
    EXPECT_NEAR(t.localPosition.x, pitch * (1.0f - float(i)), 1e-4f) << "centred, one pitch apart";
  }
  const engine::Transform& plinth = shelf->plinth->transform();
  EXPECT_EQ(plinth.localScale, glm::vec3(3 * pitch + shelf->gap, 0.2f, shelf->cellSize.z + shelf->gap));
  EXPECT_EQ(plinth.localPosition, glm::vec3(0, -0.1f, -4)) << "under the row, at its own height";
}

TEST_F(GalleryShelfTest, CaptionsReadLeftToRightForTheViewerInFront) {
  Shelf();
  engine.RunFrames(2);
  EXPECT_EQ(CaptionsLeftToRight(), (std::vector<std::string>{"Things", "cube", "plane", "nested"}))
      << "the title stands beside the row's left end";
}

TEST_F(GalleryShelfTest, WithoutALabelCanvasTheShelfOnlyArrangesItsExhibits) {
  GalleryShelf* shelf = Shelf();
  shelf->labels = nullptr;
  engine.RunFrames(1);
  EXPECT_EQ(labels->childCount(), 0u);
  EXPECT_FLOAT_EQ(shelf->gameObject().child(1)->transform().localScale.x, 0.2f);
}

}  // namespace
}  // namespace game
