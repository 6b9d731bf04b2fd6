#pragma once
// The renderer: in the Render phase it draws every enabled camera's view (opaque meshes batched
// into instanced draws per mesh and material, then blob shadows, then blended meshes and
// particles from far to near), then the UI of every canvas over the top. It describes the frame
// to a RenderDevice: the null device (the default; headless runs and tests walk the same code)
// or the OpenGL one of a window.
#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Camera;
class Light;
class RenderSettings;
class MeshRenderer;
class ParticleSystem;
class BlobShadow;

struct FrameStats {
  size_t drawCalls = 0;
  size_t meshInstances = 0;
  size_t culled = 0;
  size_t particles = 0;
  size_t uiTriangles = 0;
};

class RenderSystem : public Subsystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  void SetDevice(std::unique_ptr<RenderDevice> device);
  RenderDevice& device() { return *device_; }
  // Off, frames run for their game state only and draw nothing (a browser page's fast-forward
  // between the frames it shows). On by default.
  void SetDrawing(bool drawing) { drawing_ = drawing; }

  void Register(Camera& item);
  void Unregister(Camera& item);
  void Register(Light& item);
  void Unregister(Light& item);
  void Register(RenderSettings& item);
  void Unregister(RenderSettings& item);
  void Register(MeshRenderer& item);
  void Unregister(MeshRenderer& item);
  void Register(ParticleSystem& item);
  void Unregister(ParticleSystem& item);
  void Register(BlobShadow& item);
  void Unregister(BlobShadow& item);

  void OnPhase(Phase phase) override;
  // Draws one frame now (the Render phase does this).
  void RenderFrame();
  const FrameStats& stats() const { return stats_; }

 private:
  void RenderCamera(Camera& camera);
  SceneLighting Lighting(const Camera& camera) const;
  // The first enabled RenderSettings' shadow tint and strength over the blob shadows' quads.
  void TintShadows(std::vector<QuadVertex>& quads) const;

  std::unique_ptr<RenderDevice> device_;
  bool drawing_ = true;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Light>> lights_;
  std::vector<Ref<RenderSettings>> settings_;
  std::vector<Ref<MeshRenderer>> meshes_;
  std::vector<Ref<ParticleSystem>> particles_;
  std::vector<Ref<BlobShadow>> shadows_;
  UiMesh uiMesh_;
  FrameStats stats_;
};

}  // namespace engine
