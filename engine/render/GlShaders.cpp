#include "engine/render/GlShaders.h"

namespace engine::glsl {

// The vertex inputs of a mesh drawn in instances, shared by the mesh programs' vertex stages.
#define MESH_INPUTS \
  "layout(location = 0) in vec3 aPosition;\n" \
  "layout(location = 1) in vec3 aNormal;\n" \
  "layout(location = 2) in vec4 aColor;\n" \
  "layout(location = 3) in vec2 aUv;\n" \
  "layout(location = 4) in vec4 aModel0;\n" \
  "layout(location = 5) in vec4 aModel1;\n" \
  "layout(location = 6) in vec4 aModel2;\n" \
  "layout(location = 7) in vec4 aModel3;\n" \
  "layout(location = 8) in vec4 aTint;\n"
// Lighting in linear colour: a wrapped diffuse term keeps the shadow side soft and bright, the
// hemisphere ambient tints it by sky and ground, fog blends towards the horizon colour, and the
// result is encoded for the sRGB display.
const char* const kMeshLighting = R"(
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
vec3 Lit(vec3 base, vec3 n, vec3 emissive) {
  float diffuse = max(dot(n, uToLight) * 0.75 + 0.25, 0.0);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  return base * (ambient + uLightColor * diffuse) + emissive;
}
vec3 Fogged(vec3 color, float distance) {
  float f = clamp((distance - uFogStart) / (uFogEnd - uFogStart), 0.0, 1.0);
  return mix(color, uFogColor, f);
}
vec3 ForDisplay(vec3 linear) { return pow(max(linear, vec3(0.0)), vec3(1.0 / 2.2)); }
)";

const char* const kMeshVertex = MESH_INPUTS R"(
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(model) * aNormal;
  vColor = aColor * aTint;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uBaseColor;
uniform vec3 uEmissive;
uniform sampler2D uTexture;
uniform float uHasTexture;
uniform vec3 uCameraPosition;
uniform float uRimStrength;
uniform float uRimPower;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 base = uBaseColor * vColor;
  if (uHasTexture > 0.5) {
    vec4 t = texture(uTexture, vUv);
    base *= vec4(pow(t.rgb, vec3(2.2)), t.a);
  }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 color = Lit(base.rgb, n, uEmissive);
  vec3 toEye = normalize(uCameraPosition - vWorld);
  float rim = uRimStrength * pow(1.0 - max(dot(n, toEye), 0.0), uRimPower);
  color += vec3(rim);
  float alpha = clamp(base.a + rim, 0.0, 1.0);
  if (uFogEnd > uFogStart) color = Fogged(color, length(vWorld - uCameraPosition));
  fragColor = vec4(ForDisplay(color), alpha);
}
)";

// The same lighting for the common case of an opaque, one-sided, untextured surface without rim
// whose every triangle has one normal and one colour at all three corners (flat-shaded low-poly
// models): the lit colour is then the same all over the triangle, so it is worked out once per
// corner and handed on `flat` instead of once per pixel. Built twice: without fog the corner also
// encodes the colour for the display and the pixel only writes it; with FOG defined the pixel
// blends the corner's linear colour towards the fog by its own distance from the camera, as the
// per-pixel program does. Identical to the per-pixel result above for such faces.
const char* const kFlatMeshVertex = MESH_INPUTS R"(
uniform mat4 uViewProjection;
uniform vec4 uBaseColor;
uniform vec3 uEmissive;
flat out vec4 vColor;
#ifdef FOG
uniform vec3 uCameraPosition;
out vec3 vFromEye;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec4 base = uBaseColor * aColor * aTint;
  vec3 color = Lit(base.rgb, normalize(mat3(model) * aNormal), uEmissive);
#ifdef FOG
  vColor = vec4(color, clamp(base.a, 0.0, 1.0));
  vFromEye = world.xyz - uCameraPosition;
#else
  vColor = vec4(ForDisplay(color), clamp(base.a, 0.0, 1.0));
#endif
  gl_Position = uViewProjection * world;
}
)";

const char* const kFlatMeshFragment = R"(
flat in vec4 vColor;
#ifdef FOG
in vec3 vFromEye;
#endif
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef FOG
  fragColor = vec4(ForDisplay(Fogged(vColor.rgb, length(vFromEye))), vColor.a);
#else
  fragColor = vColor;
#endif
}
)";

#undef MESH_INPUTS

// The 3D passes drawn at a reduced size, stretched over the whole screen by one triangle that
// covers it (corners from the vertex number, no vertex data).
const char* const kUpscaleVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUpscaleFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

// Quad corners arrive already in world space, so there is no model matrix.
const char* const kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// No lighting or fog is applied here.
const char* const kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Maps pixels to clip space with the origin at the bottom left. On a 1920 × 1080 screen (0, 0)
// becomes (-1, -1) and (960, 540) becomes (0, 0).
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Coverage-only textures are uploaded as a single red channel, so red scales the alpha and the
// colour comes from the vertex alone. A plain multiply would lose green and blue.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uCoverageOnly;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = uCoverageOnly > 0.5 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

}  // namespace engine::glsl
