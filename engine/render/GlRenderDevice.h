#pragma once
// The OpenGL device (3.3 core on desktops, ES 3.0 on phones) through libepoxy. It needs a
// current context (the window's) for its whole life.
#include <memory>

#include "engine/render/RenderDevice.h"

namespace engine {

class GlRenderDevice final : public RenderDevice {
 public:
  // isEs: the context is OpenGL ES, so shaders get the ES version line.
  explicit GlRenderDevice(bool isEs);
  ~GlRenderDevice() override;

  // False (with the reason) when the shaders do not build on this context.
  bool ok(std::string* why = nullptr) const;

  const char* name() const override { return "opengl"; }
  void BeginFrame(int width, int height, float sceneScale) override;
  void Clear(const glm::vec4* color, bool depth) override;
  void SetLighting(const SceneLighting& lighting) override;
  void DrawMesh(Mesh& mesh, const Material& material, const SurfaceEffects& effects,
                const MeshInstance* instances, size_t count) override;
  void DrawQuads(const std::vector<QuadVertex>& vertices, const Texture* texture, BlendMode blend) override;
  void DrawUi(const UiMesh& mesh) override;
  void EndFrame() override;
  bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) override;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace engine
