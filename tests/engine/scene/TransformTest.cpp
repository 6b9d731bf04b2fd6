#include "EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::testing {
namespace {

class TransformTest : public EngineTest {
 protected:
  // Three levels, each moved, turned and scaled unevenly.
  GameObject* Chain() {
    GameObject* root = GameObject::Create("root");
    root->transform().localPosition = {3, -1, 2};
    root->transform().SetLocalEulerAngles({10, 40, 0});
    root->transform().localScale = {2, 1, 0.5f};
    GameObject* mid = GameObject::Create("mid", root);
    mid->transform().localPosition = {0.5f, 2, -1};
    mid->transform().SetLocalEulerAngles({0, -70, 25});
    mid->transform().localScale = {1, 3, 1};
    GameObject* leaf = GameObject::Create("leaf", mid);
    leaf->transform().localPosition = {-1, 0.25f, 4};
    leaf->transform().SetLocalEulerAngles({80, 0, -15});
    leaf->transform().localScale = {0.5f, 0.5f, 2};
    return leaf;
  }
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, PointsGoThroughTheWholeChainAndBack) {
  Transform& t = Chain()->transform();
  for (glm::vec3 local : {glm::vec3(0), glm::vec3(1, 2, 3), glm::vec3(-4, 0.5f, 7)}) {
    glm::vec3 world = t.TransformPoint(local);
    ExpectNear(world, glm::vec3(t.localToWorld() * glm::vec4(local, 1)));
    ExpectNear(t.InverseTransformPoint(world), local);
  }
  ExpectNear(t.position(), glm::vec3(t.localToWorld()[3]));
  t.SetPosition({5, 6, 7});
  ExpectNear(t.position(), {5, 6, 7});
}

}  // namespace
}  // namespace engine::testing
