/*
 * Runs small scenes through the engine and checks what comes out: draw counts from a null device,
 * node matrices of a glTF model, blob shadow quads, particle counts and camera placement. Each
 * test gets a fresh engine with a main camera, adds its objects, and runs a frame before it reads
 * the device's counts. Tests of matrices, particles and the orbit rig mostly skip the frame and
 * call the component directly, so they control its time steps themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/OrbitCameraRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

class RenderSystemTest : public ::testing::Test {
 protected:
  Engine engine;
  Camera* camera = nullptr;
  // The locator is set before a test loads any model, since cactus is found through it. From z =
  // -10 the camera looks at the origin, so things near the origin are in view and those far down
  // the negative z axis are behind it.
  void SetUp() override {
    engine.Get<Resources>().SetLocator(AssetLocator::FromFolders({PRICKLY_TEST_FIXTURES "/render"}));
    GameObject* eye = GameObject::Create("Eye");
    eye->tag = Camera::kMainCameraTag;
    eye->transform().localPosition = {0, 3, -10};
    eye->transform().LookAt({0, 0, 0});
    camera = eye->AddComponent<Camera>();
  }
  // The cast is unchecked: it holds only while the engine's device is a NullRenderDevice, so a
  // test that installs another device must not use this.
  const NullRenderDevice::Counts& Counts() {
    return static_cast<NullRenderDevice&>(engine.Get<RenderSystem>().device()).counts();
  }
  MeshRenderer* Thing(const std::string& model, glm::vec3 at) {
    GameObject* go = GameObject::Create("Thing");
    go->transform().localPosition = at;
    auto* r = go->AddComponent<MeshRenderer>();
    r->model = model;
    return r;
  }
};

TEST_F(RenderSystemTest, CopiesOfAModelDrawInOneInstancedCall) {
  // The remainder gives x from -2 to 2 and the integer division gives z from 0 to 3, so each cube
  // has a place of its own: number 7 stands at x = 0, z = 1.
  for (int i = 0; i < 20; ++i) Thing("Primitives/Cube", {float(i % 5) - 2, 0, float(i / 5)});
  engine.RunFrames(1);
  EXPECT_EQ(Counts().meshDraws, 1u);
  EXPECT_EQ(Counts().instances, 20u);
}

TEST_F(RenderSystemTest, WhatLiesOutsideTheViewIsNotDrawn) {
  Thing("Primitives/Cube", {0, 0, 0});
  Thing("Primitives/Cube", {0, 0, -40});  // behind the camera
  engine.RunFrames(1);
  EXPECT_EQ(Counts().instances, 1u);
  EXPECT_EQ(engine.Get<RenderSystem>().stats().culled, 1u);
}

TEST_F(RenderSystemTest, TransparentThingsDrawAfterOpaqueOnesOneByOne) {
  // An alpha below 1 makes the sphere transparent. The two share a model and a colour and still
  // must not be merged into one call.
  Thing("Primitives/Sphere", {0, 1, 0})->color.a = 0.3f;
  Thing("Primitives/Sphere", {1, 1, 0})->color.a = 0.3f;
  Thing("Primitives/Cube", {0, 0, 0});
  engine.RunFrames(1);
  EXPECT_EQ(Counts().meshDraws, 3u) << "one opaque batch, then each bubble";
}

TEST_F(RenderSystemTest, AGltfModelLoadsWithItsNodesAndMaterials) {
  auto model = Model::Load("cactus");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->nodes.size(), 2u);
  EXPECT_EQ(model->nodes[1].path, "Cactus/Body");
  ASSERT_EQ(model->nodes[1].parts.size(), 1u);
  EXPECT_GT(model->nodes[1].parts[0].mesh->vertices.size(), 100u);
  EXPECT_GT(model->bounds().max.y, 2.0f);
  EXPECT_FALSE(Model::Load("no/such/model.glb"));
}

TEST_F(RenderSystemTest, AModelNodeFollowsTheChildObjectOfItsPath) {
  MeshRenderer* r = Thing("cactus.gltf", {0, 0, 0});
  GameObject* cactus = GameObject::Create("Cactus", &r->gameObject());
  GameObject* body = GameObject::Create("Body", cactus);
  body->transform().localPosition = {0, 5, 0};
  // The names Cactus and Body spell the node's path. The objects were made after the renderer, so
  // it is told to look them up again.
  r->RebindNodes();
  const auto& m = r->NodeMatrices();
  // Column 3 of a matrix holds its translation; the parents stand at the origin, so the body's own
  // height of 5 is its world height.
  EXPECT_FLOAT_EQ(m[1][3].y, 5.0f);
}

// Node matrices are kept from frame to frame; whatever moves, the kept ones must match a rebuild.
TEST_F(RenderSystemTest, KeptNodeMatricesFollowTheObjectsAndTheRestPoses) {
  MeshRenderer* r = Thing("cactus.gltf", {0, 0, 0});
  GameObject& root = r->gameObject();
  GameObject* top = nullptr;
  // Works every matrix out from scratch: a node with an object takes that object's world matrix,
  // one without hangs its rest pose on its parent's matrix, or on the model's object at the top.
  // This reads fresh[node.parent], so parents must come before their children in the node list.
  auto expectRebuilt = [&](const char* after) {
    const Model& m = *r->loadedModel();
    std::vector<glm::mat4> fresh(m.nodes.size());
    for (size_t i = 0; i < m.nodes.size(); ++i) {
      const ModelNode& node = m.nodes[i];
      GameObject* o = root.FindChild(node.path);
      fresh[i] = o ? o->transform().localToWorld()
                   : (node.parent >= 0 ? fresh[node.parent] : root.transform().localToWorld()) * node.restLocal;
    }
    const std::vector<glm::mat4>& kept = r->NodeMatrices();
    // A failed ASSERT leaves only this lambda, so the later steps still run.
    ASSERT_EQ(kept.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i)
      for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(kept[i][col][row], fresh[i][col][row], 1e-5f) << after << ", node " << i;
  };
  // The steps build on each other and must stay in this order: the turn acts on the moved model,
  // and top is null until the fourth step sets it.
  struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"nothing", [] {}},
      {"moving the model's object", [&] { root.transform().localPosition.x = 3; }},
      {"turning it", [&] { root.transform().Rotate({0, 45, 0}); }},
      {"an object for the top node", [&] {
         top = GameObject::Create("Cactus", &root);
         top->transform().localPosition = {0, 2, 0};
         r->RebindNodes();
       }},
      {"moving that object: the body at rest below it follows", [&] { top->transform().localPosition.z = -1; }},
      {"moving the model's object again", [&] { root.transform().localPosition.y = 1; }},
      {"destroying the top node's object", [&] {
         // No RebindNodes here, unlike when the object was made: after the frame the kept matrices
         // must fall back to the rest pose by themselves.
         GameObject::Destroy(top);
         engine.RunFrames(1);
       }},
  };
  for (const Step& step : steps) {
    step.change();
    expectRebuilt(step.what);
  }
}

TEST_F(RenderSystemTest, NodeObjectsAreMadeAtRestPosesOnlyWhereTheTreeHasNone) {
  const std::string file = "cactus.gltf";
  // A copy, not a reference, taken at the same position as the posed tree below so that the two
  // sets of matrices compare directly.
  std::vector<glm::mat4> atRest = Thing(file, {2, 0, 0})->NodeMatrices();

  // The tree is put together outside the scene, so nodeObjects is set and Cactus is in place
  // before Adopt; the missing Body must then exist without a frame being run.
  auto tree = GameObject::New("Posed");
  tree->transform().localPosition = {2, 0, 0};
  auto* r = tree->AddComponent<MeshRenderer>();
  r->model = file;
  r->nodeObjects = true;
  auto kept = GameObject::New("Cactus");
  // Taken before the move empties kept; the object itself lives on in the tree.
  GameObject* own = kept.get();
  tree->AttachChild(std::move(kept), false);
  GameObject* posed = engine.scenes().activeScene().Adopt(std::move(tree));

  ASSERT_EQ(posed->childCount(), 1u) << "the file's own object for the top node is used";
  EXPECT_EQ(posed->child(0), own);
  GameObject* body = posed->FindChild("Cactus/Body");
  ASSERT_TRUE(body);
  const std::vector<glm::mat4>& followed = r->NodeMatrices();
  ASSERT_EQ(followed.size(), atRest.size());
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) EXPECT_NEAR(followed[1][col][row], atRest[1][col][row], 1e-5f);
  body->transform().localPosition.y += 1;
  EXPECT_NEAR(r->NodeMatrices()[1][3].y, atRest[1][3].y + 1, 1e-5f) << "the part moves with its object";
}

TEST_F(RenderSystemTest, ABlobShadowLiesOnTheGroundBelow) {
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
  // The box is 1 high and centred at -0.5, which puts its top at y = 0, so the quad's height is
  // the lift alone.
  ground->transform().localPosition = {0, -0.5f, 0};
  GameObject* hero = GameObject::Create("Hero");
  hero->transform().localPosition = {0, 1, 0};
  auto* shadow = hero->AddComponent<BlobShadow>();
  engine.RunFrames(1);
  std::vector<QuadVertex> quads;
  shadow->AppendQuad(quads);
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_NEAR(quads[0].position.y, shadow->lift, 1e-3f);
  EXPECT_EQ(Counts().quadDraws, 1u);
  hero->transform().localPosition = {0, 50, 0};
  // AppendQuad adds to what is there, so the old quad has to go before the empty check means
  // anything.
  quads.clear();
  shadow->AppendQuad(quads);
  EXPECT_TRUE(quads.empty()) << "too high above the ground";
}

// A scene's shadow tint colours every blob shadow and its alpha scales each one's own opacity.
TEST_F(RenderSystemTest, TheScenesShadowTintColoursTheBlobShadows) {
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
  ground->transform().localPosition = {0, -0.5f, 0};
  GameObject* hero = GameObject::Create("Hero");
  auto* shadow = hero->AddComponent<BlobShadow>();
  shadow->opacity = 0.8f;
  engine.RunFrames(1);
  // 0.8 * 255 = 204.
  EXPECT_EQ(Counts().lastQuadColor, glm::u8vec4(0, 0, 0, 204)) << "black at its own opacity without settings";
  auto* settings = GameObject::Create("Sky")->AddComponent<RenderSettings>();
  settings->shadowColor = {0.2f, 0.4f, 0.6f, 0.5f};
  engine.RunFrames(1);
  // The tint gives 0.2, 0.4 and 0.6 of 255; the alpha is 0.8 * 0.5 = 0.4, which is 102.
  EXPECT_EQ(Counts().lastQuadColor, glm::u8vec4(51, 102, 153, 102));
}

TEST_F(RenderSystemTest, ParticlesLiveTheirLifetimeAndBurstsRespectTheCap) {
  GameObject* go = GameObject::Create("Hit");
  auto* p = go->AddComponent<ParticleSystem>();  // starts playing as it wakes, with no burst
  p->Stop(true);
  // With no steady emission, only the burst of 50 makes particles, and the cap cuts it to 30.
  p->emissionRate = 0;
  p->looping = false;
  p->burstCount = 50;
  p->maxParticles = 30;
  p->startLifetime = 0.5f;
  // Without variation all particles die together: alive at 0.4 seconds, gone at 0.6, past their
  // lifetime of 0.5.
  p->lifetimeVariation = 0;
  p->duration = 0.5f;
  p->Play();
  EXPECT_EQ(p->particleCount(), 30u);
  p->Simulate(0.4f);
  EXPECT_EQ(p->particleCount(), 30u);
  p->Simulate(0.2f);
  EXPECT_EQ(p->particleCount(), 0u);
  EXPECT_FALSE(p->isPlaying()) << "one cycle, not looping";
}

TEST_F(RenderSystemTest, TheOrbitRigCirclesItsTargetAndLooksAtIt) {
  GameObject* target = GameObject::Create("Target");
  target->transform().localPosition = {5, 0, 5};
  GameObject* rigObject = GameObject::Create("Rig");
  auto* rig = rigObject->AddComponent<OrbitCameraRig>();
  rig->followTarget = target;
  rig->lookAtOffset = glm::vec3(0.0f);
  rig->middleOrbit = {2, 6};
  // No ramps, so the input below turns the rig at full speed from the start of the step.
  rig->horizontalAccelTime = rig->horizontalDecelTime = 0;
  // A step of no time places the rig without turning it: 2 above the target and 6 away from it on
  // the ground plane.
  rig->Step(0.0f);
  glm::vec3 p = rigObject->transform().position();
  EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.z), glm::vec2(5, 5)), 6.0f, 1e-4f);
  EXPECT_NEAR(p.y, 2.0f, 1e-4f);
  glm::vec3 toTarget = glm::normalize(glm::vec3(5, 0, 5) - p);
  EXPECT_GT(glm::dot(rigObject->transform().forward(), toTarget), 0.999f);
  rig->horizontalInput = 0.5f;  // 150 degrees a second
  rig->Step(0.6f);
  // 150 degrees a second for 0.6 seconds.
  EXPECT_NEAR(rig->horizontalValue, 90.0f, 1e-3f);
  rig->verticalInput = 1.0f;
  rig->verticalAccelTime = 0;
  rig->Step(5.0f);
  EXPECT_FLOAT_EQ(rig->verticalValue, 1.0f) << "held at the top orbit";
}

// A shake moves the placed camera and leaves nothing behind: with follow damping on, the frame
// after the shake stands exactly where it would have stood without it.
TEST_F(RenderSystemTest, TheOrbitRigsShakeIsTakenOffBeforeTheNextPlacement) {
  GameObject* target = GameObject::Create("Target");
  auto* rig = GameObject::Create("Rig")->AddComponent<OrbitCameraRig>();
  rig->followTarget = target;
  rig->followDamping = 0.5f;
  rig->Step(0.0f);
  const glm::vec3 rest = rig->transform().position();
  rig->shakeOffset = {1, 0.5f, 0};
  rig->Step(1.0f / 60);
  // The shake shows in full within one frame, so the damping does not soften it.
  EXPECT_LT(glm::distance(rig->transform().position(), rest + glm::vec3(1, 0.5f, 0)), 1e-4f);
  rig->shakeOffset = glm::vec3(0.0f);
  rig->Step(1.0f / 60);
  // Had the offset stayed in the position the damping starts from, the rig would still be easing
  // back here.
  EXPECT_LT(glm::distance(rig->transform().position(), rest), 1e-4f);
}

TEST_F(RenderSystemTest, ScreenPointsAndRaysAgree) {
  glm::vec3 world(1, 0.5f, 2);
  glm::vec3 screen = camera->WorldToScreenPoint(world);
  Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
  // The screen point's depth is dropped, so the ray cannot say how far away the point was; the
  // test takes the spot on the ray nearest to it. The dot product is that distance only for a
  // direction of length 1.
  glm::vec3 closest = ray.origin + ray.direction * glm::dot(world - ray.origin, ray.direction);
  EXPECT_LT(glm::distance(closest, world), 1e-3f);
}

}  // namespace
}  // namespace engine::testing
