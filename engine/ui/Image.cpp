/*
 * Turns a rectangle, a sprite and fill settings into triangles. Populate settles the rectangle,
 * fitted to the sprite's proportions on request, then picks a texture and adds one quad or, for a
 * partial radial fill, the fan from FillRadial. Both describe their shape in the unit square, and
 * UnitMapper derives position and texture coordinate from the same point, so a partial fill crops
 * the sprite and doesn't squeeze it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Places points of the unit square into the rectangle lo … hi, through the object's matrix.
struct UnitMapper {
  glm::mat4 matrix;
  glm::vec2 lo, hi;
  glm::vec2 Position(const glm::vec2& unit) const {
    glm::vec2 local = lo + (hi - lo) * unit;
    return glm::vec2(matrix * glm::vec4(local, 0.0f, 1.0f));
  }
  // Unit points run upward and texture rows downward, so the lower-left point (0, 0) reads at (0,
  // 1).
  static glm::vec2 Uv(const glm::vec2& unit) { return {unit.x, 1.0f - unit.y}; }
};

float StartAngle(int origin) {
  switch (static_cast<Image::Origin360>(origin)) {
    case Image::Origin360::Right: return 0.0f;
    case Image::Origin360::Top: return 90.0f;
    case Image::Origin360::Left: return 180.0f;
    case Image::Origin360::Bottom:
    default: return 270.0f;
  }
}

// Where a ray from the centre meets the unit square's edge, with angles counterclockwise from the
// right. Dividing by the larger component makes 45 degrees give (1, 1), which is the corner in a
// wide rectangle too.
glm::vec2 BoundaryPoint(float degrees) {
  glm::vec2 d(std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f));
  float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return glm::vec2(0.5f) + d * t;
}

// fmod keeps the sign, so a negative result needs a turn added: -90 becomes 270.
float Wrap360(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0 ? degrees + 360.0f : degrees;
}

}  // namespace

void Image::Reflect(Reflector& r) {
  Graphic::Reflect(r);
  r.Field("sprite", sprite);
  r.Field("type", type);
  r.Field("fillMethod", fillMethod);
  r.Field("fillOrigin", fillOrigin);
  r.Field("fillClockwise", fillClockwise);
  r.Field("fillAmount", fillAmount);
  r.Field("preserveAspect", preserveAspect);
}

const Texture* Image::spriteTexture() {
  texture_.Refresh(sprite, &LoadTexture);
  return texture_.get();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (const Texture* t = spriteTexture(); t && rt) rt->SetSize({float(t->width()), float(t->height())});
}

void Image::Populate(UiMesh& mesh, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Texture* texture = spriteTexture();
  glm::vec2 lo = rt->rect().min, hi = rt->rect().max();
  if (preserveAspect && texture && texture->height() > 0) {
    float aspect = float(texture->width()) / float(texture->height());
    glm::vec2 size = hi - lo;
    glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    // Sharing out the spare space by the pivot leaves the pivot point in place: a square sprite in
    // 200 × 100 with pivot 0.5 becomes 100 × 100, its left edge 50 further right.
    lo += (size - fitted) * rt->pivot;
    hi = lo + fitted;
  }
  glm::u8vec4 c = ToBytes(EffectiveColor(alpha));
  mesh.Use(texture ? texture : WhiteTexture().get());
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (type == Type::Filled && amount <= 0.0f) return;
  if (type == Type::Filled && amount < 1.0f && fillMethod == FillMethod::Radial360) {
    FillRadial(mesh, lo, hi, c);
    return;
  }
  glm::vec2 u0(0.0f), u1(1.0f);
  if (type == Type::Filled && fillMethod == FillMethod::Horizontal) {
    // Origin 1 fills from the far side: an amount of 0.25 keeps x from 0.75 to 1.
    if (fillOrigin == 1) u0.x = 1.0f - amount; else u1.x = amount;
  } else if (type == Type::Filled && fillMethod == FillMethod::Vertical) {
    if (fillOrigin == 1) u0.y = 1.0f - amount; else u1.y = amount;
  }
  UnitMapper map{rt->transform().localToWorld(), lo, hi};
  const glm::vec2 unit[4] = {{u0.x, u0.y}, {u0.x, u1.y}, {u1.x, u1.y}, {u1.x, u0.y}};
  glm::vec2 pos[4], uv[4];
  for (int i = 0; i < 4; ++i) pos[i] = map.Position(unit[i]), uv[i] = UnitMapper::Uv(unit[i]);
  mesh.AddQuad(pos, uv, c);
}

void Image::FillRadial(UiMesh& mesh, const glm::vec2& lo, const glm::vec2& hi, glm::u8vec4 color) {
  // The filled part is the sector swept from the start angle: the centre, the edge point where
  // the sweep starts, every corner inside the sweep, and the edge point where it ends. It is
  // star-shaped around the centre, so a fan from the centre covers it exactly.
  float start = StartAngle(fillOrigin);
  float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * 360.0f;
  float direction = fillClockwise ? -1.0f : 1.0f;
  std::vector<std::pair<float, glm::vec2>> corners;
  const glm::vec2 square[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  const float cornerAngle[4] = {45, 135, 225, 315};
  for (int i = 0; i < 4; ++i) {
    // How far the sweep turns before it reaches this corner. From the bottom (270) clockwise, the
    // corner at 225 has offset 45 and the one at 315 has 315, so a half fill takes just those at
    // 225 and 135.
    float offset = Wrap360((cornerAngle[i] - start) * direction);
    if (offset > 0.0f && offset < sweep) corners.emplace_back(offset, square[i]);
  }
  // The loop visits corners counterclockwise from 45 degrees; the fan needs them in sweep order.
  std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<glm::vec2> unit{glm::vec2(0.5f), BoundaryPoint(start)};
  for (auto& [offset, corner] : corners) unit.push_back(corner);
  unit.push_back(BoundaryPoint(start + direction * sweep));
  UnitMapper map{transform().localToWorld(), lo, hi};
  std::vector<glm::vec2> pos, uv;
  for (const glm::vec2& u : unit) pos.push_back(map.Position(u)), uv.push_back(UnitMapper::Uv(u));
  mesh.AddFan(pos, uv, color);
}

}  // namespace engine
