#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine::testing {
namespace {

struct OpaqueDraw {
  glm::vec3 firstCopy;
  size_t copies;
  bool reachesFog;
};

// Keeps each opaque draw, in the order the renderer drew them.
class RecordingDevice final : public RenderDevice {
 public:
  std::vector<OpaqueDraw>* drawn;
  explicit RecordingDevice(std::vector<OpaqueDraw>* out) : drawn(out) {}
  const char* name() const override { return "recording"; }
  void BeginFrame(int, int, float) override { drawn->clear(); }
  void Clear(const glm::vec4*, bool) override {}
  void SetLighting(const SceneLighting&) override {}
  void DrawMesh(Mesh&, const Material& material, const SurfaceEffects& effects, const MeshInstance* instances,
                size_t count) override {
    if (material.blend == BlendMode::Opaque)
      drawn->push_back({glm::vec3(instances[0].model[3]), count, effects.reachesFog});
  }
  void DrawQuads(const std::vector<QuadVertex>&, const Texture*, BlendMode) override {}
  void DrawUi(const UiMesh&) override {}
  void EndFrame() override {}
  bool ReadPixels(int&, int&, std::vector<std::uint8_t>&) override { return false; }
};

// Opaque batches draw nearest first, so the depth test turns away what lies behind them before
// it is shaded; the order must follow the camera, not the order things were made in.
TEST(OpaqueOrderTest, BatchesDrawNearestFirstFromWhereverTheCameraLooks) {
  Engine engine;
  std::vector<OpaqueDraw> drawn;
  engine.Get<RenderSystem>().SetDevice(std::make_unique<RecordingDevice>(&drawn));
  GameObject* eye = GameObject::Create("Eye");
  eye->tag = Camera::kMainCameraTag;
  eye->AddComponent<Camera>();
  // Three models (three batches) in a row along z.
  const char* models[] = {"Primitives/Cube", "Primitives/Sphere", "Primitives/Plane"};
  for (int i = 0; i < 3; ++i) {
    GameObject* thing = GameObject::Create("Thing");
    thing->transform().localPosition = {0, 0, 10.0f + 10.0f * float(i)};
    thing->AddComponent<MeshRenderer>()->model = models[i];
  }
  struct View {
    float z;
    glm::vec3 lookAt;
    std::vector<float> order;  // z of the things, as drawn
  };
  for (const View& view : {View{0, {0, 0, 20}, {10, 20, 30}}, View{40, {0, 0, 20}, {30, 20, 10}}}) {
    eye->transform().localPosition = {0, 2, view.z};
    eye->transform().LookAt(view.lookAt);
    engine.RunFrames(1);
    ASSERT_EQ(drawn.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(drawn[i].firstCopy.z, view.order[i]) << "camera at z " << view.z << ", draw " << i;
  }
}

// Fog blended per pixel is the dearest part of a flat surface's shading; copies wholly nearer than
// where the fog starts draw apart, marked as clear of it, and the rest keep it. Without fog
// nothing reaches it.
TEST(OpaqueOrderTest, CopiesWhollyBeforeTheFogDrawApartFromThoseThatReachIt) {
  Engine engine;
  std::vector<OpaqueDraw> drawn;
  engine.Get<RenderSystem>().SetDevice(std::make_unique<RecordingDevice>(&drawn));
  GameObject* eye = GameObject::Create("Eye");
  eye->tag = Camera::kMainCameraTag;
  eye->AddComponent<Camera>()->farClipPlane = 1000.0f;
  auto* settings = GameObject::Create("Sky")->AddComponent<RenderSettings>();
  settings->fogStartDistance = 50.0f;
  settings->fogEndDistance = 300.0f;
  // Unit cubes (radius about 0.87) at these distances straight ahead.
  for (float z : {10.0f, 49.5f, 50.5f, 200.0f}) {
    GameObject* cube = GameObject::Create("Cube");
    cube->transform().localPosition = {0, 0, z};
    cube->AddComponent<MeshRenderer>()->model = "Primitives/Cube";
  }
  engine.RunFrames(1);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FALSE(drawn[0].reachesFog);
  EXPECT_EQ(drawn[0].copies, 1u) << "only the cube at 10 lies wholly before 50";
  EXPECT_TRUE(drawn[1].reachesFog);
  EXPECT_EQ(drawn[1].copies, 3u) << "49.5 pokes into the fog with its far side";

  settings->fog = false;
  engine.RunFrames(1);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FALSE(drawn[0].reachesFog);
  EXPECT_EQ(drawn[0].copies, 4u);
}

}  // namespace
}  // namespace engine::testing
