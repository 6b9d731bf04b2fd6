// A model's nodes carry their rest poses as the file gives them, brought from the file's
// right-handed space into the engine's left-handed one (mirrored in X), and the objects a renderer
// makes for its nodes start there, also a hidden (scale 0) or mirrored one. A mesh comes in
// mirrored the same way and still faces outwards.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/support/MemoryAssetSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

constexpr float kTolerance = 1e-5f;

// Nodes only, no meshes: a hero "Hero" with an arm given as parts, a bubble at scale 0 and a
// mirrored foot given as a matrix.
constexpr const char* kHero = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "Hero", "children": [1, 2, 3]},
    {"name": "Arm", "translation": [0.5, 1, 0], "rotation": [0, 0.7071068, 0, 0.7071068], "scale": [1, 2, 1]},
    {"name": "Bubble", "translation": [0, 0.9, 0], "scale": [0, 0, 0]},
    {"name": "Foot", "matrix": [-2, 0, 0, 0,  0, 2, 0, 0,  0, 0, 2, 0,  -0.2, 0, 0.1, 1]}
  ]
})";

void ExpectPose(const NodePose& pose, glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pose.position[i], position[i], kTolerance) << "position " << i;
    EXPECT_NEAR(pose.scale[i], scale[i], kTolerance) << "scale " << i;
  }
  EXPECT_NEAR(std::abs(glm::dot(pose.rotation, rotation)), 1.0f, kTolerance);
}

class ModelNodePoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.Get<Resources>().SetLocator(test_support::MemoryFiles({{"Models/Hero.gltf", kHero}}));
  }

  // Root (the renderer) > Hero > Cape: the file names the top node and a part of its own.
  GameObject* Rig() {
    auto root = GameObject::New("Rig");
    auto* r = root->AddComponent<MeshRenderer>();
    r->model = "Models/Hero";
    r->nodeObjects = true;
    auto hero = GameObject::New("Hero");
    hero->AttachChild(GameObject::New("Cape"), false);
    root->AttachChild(std::move(hero), false);
    return engine.scenes().activeScene().Adopt(std::move(root));
  }

  Engine engine;
};

TEST_F(ModelNodePoseTest, NodesKeepTheirRestPoseAsGivenOrSplitFromTheirMatrix) {
  auto model = Model::Load("Models/Hero");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->nodes.size(), 4u);
  // The file's quarter turn to the left is a quarter turn to the right in the mirror.
  const glm::quat quarterTurn = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
  ExpectPose(model->nodes[1].rest, {-0.5f, 1, 0}, quarterTurn, {1, 2, 1});
  ExpectPose(model->nodes[2].rest, {0, 0.9f, 0}, glm::quat(1, 0, 0, 0), {0, 0, 0});
  ExpectPose(model->nodes[3].rest, {0.2f, 0, 0.1f}, glm::quat(1, 0, 0, 0), {-2, 2, 2});
}

TEST_F(ModelNodePoseTest, NodeObjectsStartAtTheRestPoseEvenWhenHiddenOrMirrored) {
  GameObject* rig = Rig();
  const engine::Transform& arm = rig->FindChild("Hero/Arm")->transform();
  EXPECT_EQ(arm.localPosition, glm::vec3(-0.5f, 1, 0));
  EXPECT_EQ(arm.localScale, glm::vec3(1, 2, 1));
  const engine::Transform& bubble = rig->FindChild("Hero/Bubble")->transform();
  EXPECT_EQ(bubble.localScale, glm::vec3(0));
  EXPECT_EQ(bubble.localRotation, glm::quat(1, 0, 0, 0)) << "a hidden part still has a rotation to grow with";
  EXPECT_NEAR(rig->FindChild("Hero/Foot")->transform().localScale.x, -2.0f, kTolerance);
  EXPECT_EQ(rig->FindChild("Hero/Cape")->transform().localScale, glm::vec3(1)) << "no node follows the cape";

  // The new objects draw the model exactly as its rest pose would.
  auto* renderer = rig->GetComponent<MeshRenderer>();
  const auto& drawn = renderer->NodeMatrices();
  const Model& model = *renderer->loadedModel();
  for (size_t i = 1; i < model.nodes.size(); ++i)
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(drawn[i][c][r], model.nodes[i].restLocal[c][r], kTolerance) << model.nodes[i].name;
}

}  // namespace
}  // namespace engine::testing
