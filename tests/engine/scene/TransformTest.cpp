/*
 * Checks that transforms convert points correctly through a chain of parents and that their stored
 * matrices never go stale. The fixture builds a three-level chain with uneven scales, and the
 * tests compare the engine's matrices and points with each other or with a matrix multiplied out
 * afresh. Comparisons allow an error of 1e-4, since rotations and inverses do not come out exact
 * in floats.
 */
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::testing {
namespace {

class TransformTest : public EngineTest {
 protected:
  // Three levels, each moved, turned and scaled unevenly.
  GameObject* Chain() {
    // Uneven scale on a turned parent skews its children, so the leaf's world matrix cannot be
    // described by one position, rotation and scale. A shortcut that combines those separately
    // would give wrong points here.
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

// TransformPoint must agree with the full matrix, and InverseTransformPoint must undo it. The zero
// vector tests the translation alone.
TEST_F(TransformTest, PointsGoThroughTheWholeChainAndBack) {
  Transform& t = Chain()->transform();
  for (glm::vec3 local : {glm::vec3(0), glm::vec3(1, 2, 3), glm::vec3(-4, 0.5f, 7)}) {
    glm::vec3 world = t.TransformPoint(local);
    ExpectNear(world, glm::vec3(t.localToWorld() * glm::vec4(local, 1)));
    ExpectNear(t.InverseTransformPoint(world), local);
  }
  // The fourth column of the matrix is its translation, which is where the local origin ends up.
  ExpectNear(t.position(), glm::vec3(t.localToWorld()[3]));
  t.SetPosition({5, 6, 7});
  ExpectNear(t.position(), {5, 6, 7});
}

// The matrix the chain gives, built from scratch every time.
glm::mat4 FreshWorld(const Transform& t) {
  // The product is translation, rotation, scale, so a point is scaled first, then turned, then
  // moved. Another order would give a different pose whenever the scale is uneven.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation);
  local = glm::scale(local, t.localScale);
  // The parent's matrix goes on the left, so that it acts on points already taken out of the
  // child's space; the recursion ends at an object without a parent.
  return t.parent() ? FreshWorld(*t.parent()) * local : local;
}

void ExpectNear(const glm::mat4& a, const glm::mat4& b, const char* after) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "after " << after << " [" << c << "][" << r << "]";
}

// Matrices are kept between calls; every way a pose on the chain changes must still show.
TEST_F(TransformTest, KeptMatricesFollowEveryChangeOnTheChain) {
  GameObject* leaf = Chain();
  GameObject* mid = leaf->parent();
  GameObject* root = mid->parent();
  GameObject* other = GameObject::Create("other");
  other->transform().localPosition = {-8, 1, 0};
  // The steps build on each other, so their order matters. While the leaf is under the new parent,
  // moving the old one must change the middle's matrix and leave the leaf's alone; going back must
  // then pick up the move that the leaf missed.
  struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"nothing", [] {}},
      {"moving the root", [&] { root->transform().localPosition.x += 5; }},
      {"scaling the middle", [&] { mid->transform().localScale = {2, 2, 2}; }},
      {"turning the leaf itself", [&] { leaf->transform().Rotate({0, 30, 0}); }},
      {"a new parent", [&] { leaf->SetParent(other, false); }},
      {"moving the new parent", [&] { other->transform().localPosition.z = 3; }},
      {"moving the old parent", [&] { mid->transform().localPosition.y = -2; }},
      {"back under the old parent", [&] { leaf->SetParent(mid, false); }},
      {"no parent", [&] { leaf->SetParent(nullptr, false); }},
  };
  // Reading both matrices after each step also stores them again, so the next change always meets
  // a freshly kept matrix.
  for (const Step& step : steps) {
    step.change();
    ExpectNear(leaf->transform().localToWorld(), FreshWorld(leaf->transform()), step.what);
    ExpectNear(mid->transform().localToWorld(), FreshWorld(mid->transform()), step.what);
  }
}

}  // namespace
}  // namespace engine::testing
