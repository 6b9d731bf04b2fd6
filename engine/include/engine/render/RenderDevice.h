#pragma once
// The drawing backend: the renderer describes a frame in these calls and a device carries them
// out (OpenGL with a window) or only counts them (the null device, headless). Meshes and
// textures are uploaded by the device on first use and again when their version changes.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"

namespace engine {

class Mesh;
class Texture;
class UiMesh;

// Light, fog and view of one camera's pass. Colours are linear.
struct SceneLighting {
  glm::mat4 viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 toLight{0.0f, 1.0f, 0.0f};  // unit vector towards the light
  glm::vec3 lightColor{1.0f};
  glm::vec3 ambientSky{0.4f};
  glm::vec3 ambientGround{0.2f};
  glm::vec3 fogColor{0.7f};
  float fogStart = 0.0f;
  float fogEnd = 0.0f;  // fog off when not beyond fogStart
};

// One copy of a mesh: its model matrix and a colour (linear RGBA) that multiplies the material.
struct MeshInstance {
  glm::mat4 model{1.0f};
  glm::vec4 tint{1.0f};
};

// Unlit, camera-facing or ground-hugging quads (particles, blob shadows) in world space.
struct QuadVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::u8vec4 color;  // sRGB, straight alpha
};

struct SurfaceEffects {
  float rimStrength = 0.0f;  // a fresnel glow at grazing angles (bubbles)
  float rimPower = 2.0f;
  // False when every copy lies wholly nearer than the fog's start, so the fog can be left out
  // of the sum (the result is the same, and far cheaper per pixel).
  bool reachesFog = true;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual const char* name() const = 0;

  // sceneScale (0, 1] is the fraction of width and height at which the 3D passes (clears, meshes,
  // quads) draw; the device scales them up to the screen before the UI, which always draws at the
  // full size.
  virtual void BeginFrame(int width, int height, float sceneScale) = 0;
  // Clears colour (sRGB) when given, and depth when asked.
  virtual void Clear(const glm::vec4* color, bool depth) = 0;
  virtual void SetLighting(const SceneLighting& lighting) = 0;
  // Draws count instances of mesh with the material, lit. Alpha and additive materials draw
  // without writing depth.
  virtual void DrawMesh(Mesh& mesh, const Material& material, const SurfaceEffects& effects,
                        const MeshInstance* instances, size_t count) = 0;
  // Draws quads (four vertices each: lower-left, upper-left, upper-right, lower-right).
  virtual void DrawQuads(const std::vector<QuadVertex>& vertices, const Texture* texture, BlendMode blend) = 0;
  virtual void DrawUi(const UiMesh& mesh) = 0;
  virtual void EndFrame() = 0;
  // The last frame's pixels, RGBA8, rows from the top; false when the device draws nothing.
  virtual bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) = 0;
};

}  // namespace engine
