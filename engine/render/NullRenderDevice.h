#pragma once
// The device of headless runs and tests: it draws nothing and counts what it was asked to draw.
#include "engine/render/RenderDevice.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
 public:
  struct Counts {
    size_t meshDraws = 0, instances = 0, quadDraws = 0, quads = 0, uiDraws = 0, uiTriangles = 0;
    glm::u8vec4 lastQuadColor{0};  // the colour of the last quad vertex drawn, for tests of tints
  };

  const char* name() const override { return "null"; }
  void BeginFrame(int, int) override { counts_ = {}; }
  void Clear(const glm::vec4*, bool) override {}
  void SetLighting(const SceneLighting&) override {}
  void DrawMesh(Mesh&, const Material&, const SurfaceEffects&, const MeshInstance*, size_t count) override {
    ++counts_.meshDraws;
    counts_.instances += count;
  }
  void DrawQuads(const std::vector<QuadVertex>& vertices, const Texture*, BlendMode) override {
    ++counts_.quadDraws;
    counts_.quads += vertices.size() / 4;
    if (!vertices.empty()) counts_.lastQuadColor = vertices.back().color;
  }
  void DrawUi(const UiMesh& mesh) override;
  void EndFrame() override {}
  bool ReadPixels(int&, int&, std::vector<std::uint8_t>&) override { return false; }

  const Counts& counts() const { return counts_; }

 private:
  Counts counts_;
};

}  // namespace engine
