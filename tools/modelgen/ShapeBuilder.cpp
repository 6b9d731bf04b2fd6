/*
 * Turns shape descriptions from a recipe into coloured polygons in a mesh. Build emits a shape
 * once, or twice when it is mirrored; BuildOnce works out the style and hands over to the method
 * for that type. Groups and repeats call Build again for their children, so transform, colour,
 * material and variation flow down the tree through FaceStyle. The other methods compute corners
 * in the shape's own space and leave the transform in the style passed to the mesh. Most faces get
 * their winding from an outward direction, so corner order matters only in going round the face.
 */
#include "ShapeBuilder.h"

#include "PolygonTriangulator.h"
#include "Transform.h"

#include <cmath>
#include <numbers>

namespace modelgen {
namespace {

using Json = nlohmann::ordered_json;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Spliced into the AllowOnly list of every shape type. A new field read for all shapes must be
// added here, or each type rejects it as unknown.
#define MODELGEN_COMMON_FIELDS                                                                 \
  "type", "at", "rotate", "scale", "color", "material", "variation", "mirror", "ringColors", \
      "sideColors", "checkColors"

// Sums the cross products of neighbouring points, giving a vector along the normal with twice the
// polygon's area as its length. It works for concave outlines, and coinciding neighbours add
// nothing. The unit square (0,0), (1,0), (1,1), (0,1) at z = 0 gives (0, 0, 2), so
// counter-clockwise points seen from +Z give a normal toward +Z.
glm::vec3 PolygonNormal(const std::vector<glm::vec3>& points) {
  glm::vec3 normal(0.0f);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec3& a = points[i];
    const glm::vec3& b = points[(i + 1) % points.size()];
    normal += glm::cross(a, b);
  }
  return normal;
}

// The list must not be empty, because the sum is divided by its size.
glm::vec3 Centroid(const std::vector<glm::vec3>& points) {
  glm::vec3 sum(0.0f);
  for (const glm::vec3& p : points) sum += p;
  return sum / static_cast<float>(points.size());
}

// Angle 0 lies on +X and a quarter turn on +Z. Callers also use it to build directions, with y as
// the vertical part.
glm::vec3 OnCircle(float radius, float angle, float y) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Anything other than "x" or "y" is taken as z; Build checks the axis name before calling.
glm::vec3 MirrorScale(const std::string& axis) {
  if (axis == "x") return {-1, 1, 1};
  if (axis == "y") return {1, -1, 1};
  return {1, 1, -1};
}

}  // namespace

// Checks win over rings, and rings over sides; an empty list counts as absent. Lists repeat when
// they run out: with two check colours, ring 1 and side 2 give 3 % 2 = 1, the second colour. Both
// indices must be non-negative, since they are cast to an unsigned type.
glm::vec3 ShapeBuilder::Bands::Color(int ring, int side, glm::vec3 fallback) const {
  if (!checks.empty()) return checks[static_cast<std::size_t>(ring + side) % checks.size()];
  if (!rings.empty()) return rings[static_cast<std::size_t>(ring) % rings.size()];
  if (!sides.empty()) return sides[static_cast<std::size_t>(side) % sides.size()];
  return fallback;
}

void ShapeBuilder::Build(const RecipeFields& shape, const FaceStyle& inherited) {
  BuildOnce(shape, inherited);
  if (!shape.Has("mirror")) return;
  const std::string axis = shape.String("mirror", "");
  if (axis != "x" && axis != "y" && axis != "z")
    shape.Fail(shape.path() + ".mirror", "expected \"x\", \"y\" or \"z\", got \"" + axis + "\"");
  FaceStyle mirrored = inherited;
  // The reflection goes between the parent's transform and the shape's own, so it mirrors across a
  // plane through the parent's origin. A shape at x = 2 mirrored on "x" gets its copy at x = -2
  // instead of being flipped in place. For a group, the whole subtree is built again.
  mirrored.transform = inherited.transform * glm::scale(glm::mat4(1.0f), MirrorScale(axis));
  BuildOnce(shape, mirrored);
}

void ShapeBuilder::BuildOnce(const RecipeFields& shape, const FaceStyle& inherited) {
  const std::string type = shape.String("type", "");
  // Common fields are read before the type is looked at, so a bad colour is reported ahead of an
  // unknown type.
  const FaceStyle style = StyleOf(shape, inherited);
  if (type == "box") Box(shape, style);
  else if (type == "bevelbox") BevelBox(shape, style);
  else if (type == "cylinder") Cylinder(shape, style, false);
  else if (type == "cone") Cylinder(shape, style, true);
  else if (type == "sphere") Sphere(shape, style);
  else if (type == "icosphere") Icosphere(shape, style);
  else if (type == "torus") Torus(shape, style);
  else if (type == "extrude") Extrude(shape, style);
  else if (type == "star") Star(shape, style);
  else if (type == "lathe") Lathe(shape, style);
  else if (type == "group") Group(shape, style);
  else if (type == "repeat") Repeat(shape, style);
  else
    shape.Fail(shape.path() + ".type",
               type.empty() ? "every shape needs a \"type\""
                            : "unknown shape type \"" + type +
                                  "\" (known: box, bevelbox, cylinder, cone, sphere, icosphere, "
                                  "torus, extrude, star, lathe, group, repeat)");
}

FaceStyle ShapeBuilder::StyleOf(const RecipeFields& shape, const FaceStyle& inherited) const {
  FaceStyle style = inherited;
  // The local matrix is multiplied on the right, so a child is placed in its parent's space and
  // nested transforms add up. Colour, material and variation work differently: the child's value
  // replaces the inherited one.
  style.transform = inherited.transform * ComposeMatrix(shape.Vec3("at", glm::vec3(0.0f)),
                                                        EulerDegrees(shape.Vec3("rotate", glm::vec3(0.0f))),
                                                        shape.Scale("scale"));
  style.color = shape.Color("color", inherited.color);
  if (shape.Has("material")) style.material = materials_(shape.String("material", ""), shape);
  style.variation = shape.Number("variation", inherited.variation);
  if (style.variation < 0.0f || style.variation > 0.5f)
    shape.Fail(shape.path() + ".variation", "must be between 0 and 0.5");
  return style;
}

// Lists that are absent stay empty, which lets Bands::Color fall through to the next list or to
// the shape's own colour. Errors carry the index, as in ".ringColors[1]".
ShapeBuilder::Bands ShapeBuilder::BandsOf(const RecipeFields& shape) const {
  Bands bands;
  auto read = [&](const char* key, std::vector<glm::vec3>& out) {
    if (!shape.Has(key)) return;
    const Json& list = shape.List(key);
    for (std::size_t i = 0; i < list.size(); ++i)
      out.push_back(shape.ParseColor(list[i], shape.path() + "." + key + "[" + std::to_string(i) + "]"));
  };
  read("ringColors", bands.rings);
  read("sideColors", bands.sides);
  read("checkColors", bands.checks);
  return bands;
}

void ShapeBuilder::AddOriented(std::vector<glm::vec3> points, glm::vec3 outward,
                               const FaceStyle& style) {
  // Only the sign of the dot product counts, so outward needs neither unit length nor an exact
  // direction, just the correct side of the face. Points and outward must be in the same space.
  if (glm::dot(PolygonNormal(points), outward) < 0.0f) std::reverse(points.begin(), points.end());
  mesh_.AddPolygon(points, style);
}

void ShapeBuilder::AddAround(std::vector<glm::vec3> points, glm::vec3 centre, const FaceStyle& style) {
  // Outward is taken from the centre to the middle of the face, which holds only if the centre
  // lies behind the face. It is computed before points is moved from in the next call.
  glm::vec3 outward = Centroid(points) - centre;
  AddOriented(std::move(points), outward, style);
}

void ShapeBuilder::Box(const RecipeFields& shape, const FaceStyle& style) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "size", "topColor"});
  const glm::vec3 h = shape.Vec3("size", glm::vec3(1.0f)) * 0.5f;
  const glm::vec3 topColor = shape.Color("topColor", style.color);
  for (int axis = 0; axis < 3; ++axis) {
    for (int sign = -1; sign <= 1; sign += 2) {
      // The two remaining axes in cyclic order: for axis 1 (Y), u is 2 (Z) and v is 0 (X).
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      std::vector<glm::vec3> quad;
      // The sign pairs walk round the rectangle. Listing them in plain nested-loop order would
      // make the quad cross itself.
      for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        glm::vec3 p;
        p[axis] = sign * h[axis];
        p[u] = su * h[u];
        p[v] = sv * h[v];
        quad.push_back(p);
      }
      FaceStyle face = style;
      // Top means +Y in the box's own space, so the colour turns with a rotated box.
      if (axis == 1 && sign > 0) face.color = topColor;
      AddAround(std::move(quad), glm::vec3(0.0f), face);
    }
  }
}

// Builds 6 faces, 12 edge strips and 8 corner triangles from the same 24 points. All three kinds
// take their corners from the point lambda, so neighbours share exact positions and leave no gaps.
void ShapeBuilder::BevelBox(const RecipeFields& shape, const FaceStyle& style) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "size", "bevel", "topColor"});
  const glm::vec3 topColor = shape.Color("topColor", style.color);
  const glm::vec3 h = shape.Vec3("size", glm::vec3(1.0f)) * 0.5f;
  const float bevel = shape.PositiveNumber("bevel", 0.1f);
  // Both sides are doubled, so this compares the bevel with the smallest half side. At equality at
  // least one face would shrink to no area.
  if (bevel * 2.0f >= std::min({h.x, h.y, h.z}) * 2.0f)
    shape.Fail(shape.path() + ".bevel", "must be less than half of the smallest side");
  // Each corner of the box becomes a triangle: its point pulled in along two of the three axes.
  auto point = [&](glm::ivec3 s, int keptAxis) {
    glm::vec3 p;
    // With size 1 and bevel 0.1, the corner (1, 1, 1) kept on axis 0 lies at (0.5, 0.4, 0.4).
    for (int a = 0; a < 3; ++a) p[a] = s[a] * (a == keptAxis ? h[a] : h[a] - bevel);
    return p;
  };
  const glm::vec3 centre(0.0f);
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (int sign = -1; sign <= 1; sign += 2) {
      std::vector<glm::vec3> face;
      for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        glm::ivec3 s;
        s[axis] = sign, s[u] = su, s[v] = sv;
        face.push_back(point(s, axis));
      }
      FaceStyle faceStyle = style;
      if (axis == 1 && sign > 0) faceStyle.color = topColor;
      AddAround(std::move(face), centre, faceStyle);
    }
    // The four edges running along this axis.
    for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
      // Joins the border of the u face to the border of the v face. The kept axis changes halfway
      // through the point list, so the strip slants between the two faces.
      glm::ivec3 lo, hi;
      lo[axis] = -1, hi[axis] = 1;
      lo[u] = hi[u] = su;
      lo[v] = hi[v] = sv;
      AddAround({point(lo, u), point(hi, u), point(hi, v), point(lo, v)}, centre, style);
    }
  }
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of the counter picks the sign of one axis: corner 5 (binary 101) is (1, -1, 1).
    glm::ivec3 s(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    AddAround({point(s, 0), point(s, 1), point(s, 2)}, centre, style);
  }
}

// Covers cylinders, cones and truncated cones. The "radius" field supplies whichever end radius is
// not given, and a cone always has a top radius of 0.
void ShapeBuilder::Cylinder(const RecipeFields& shape, const FaceStyle& style, bool isCone) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "radius", "radiusTop", "radiusBottom", "height", "sides", "caps", "topColor"});
  const float radius = shape.PositiveNumber("radius", 0.5f);
  const float bottom = shape.Number("radiusBottom", radius);
  const float top = isCone ? 0.0f : shape.Number("radiusTop", radius);
  if (bottom < 0.0f || top < 0.0f || bottom + top <= 0.0f)
    shape.Fail(shape.path(), "radii must not be negative and not both zero");
  const float height = shape.PositiveNumber("height", 1.0f);
  const int sides = shape.Integer("sides", 8, 3, 64);
  const bool hasCaps = shape.Flag("caps", true);
  const Bands bands = BandsOf(shape);
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  // The half step turns flat sides toward the axes: with 4 sides the corners are at 45, 135, 225
  // and 315 degrees, so the result lines up with a box.
  auto angle = [&](int j) { return (static_cast<float>(j) + 0.5f) * kTau / static_cast<float>(sides); };
  std::vector<glm::vec3> lowCap, highCap;
  for (int j = 0; j < sides; ++j) {
    // When one radius is 0, two of these corners coincide. The normal sum still gives a usable
    // direction from the others.
    std::vector<glm::vec3> quad = {OnCircle(bottom, angle(j), y0), OnCircle(bottom, angle(j + 1), y0),
                                   OnCircle(top, angle(j + 1), y1), OnCircle(top, angle(j), y1)};
    const float mid = angle(j) + std::numbers::pi_v<float> / static_cast<float>(sides);
    FaceStyle face = style;
    // The ring is fixed at 0, so "sideColors" varies round the wall while "ringColors" supplies
    // just its first entry.
    face.color = bands.Color(0, j, style.color);
    // The vertical part follows the slope of the wall. A bottom radius of 0.5, top 0 and height 1
    // give 0.5, leaning upward; a wider top leans it downward.
    AddOriented(std::move(quad), OnCircle(1.0f, mid, (bottom - top) / height), face);
    lowCap.push_back(OnCircle(bottom, angle(j), y0));
    highCap.push_back(OnCircle(top, angle(j), y1));
  }
  if (!hasCaps) return;
  // An end of radius 0 is a point, so it gets no cap.
  if (bottom > 0.0f) AddOriented(lowCap, {0, -1, 0}, style);
  FaceStyle topStyle = style;
  topStyle.color = shape.Color("topColor", style.color);
  if (top > 0.0f) AddOriented(highCap, {0, 1, 0}, topStyle);
}

void ShapeBuilder::Sphere(const RecipeFields& shape, const FaceStyle& style) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "radius", "segments", "rings"});
  const float radius = shape.PositiveNumber("radius", 0.5f);
  const int segments = shape.Integer("segments", 10, 3, 64);
  // At least two rings are needed so that no band touches both poles; with one, both erase calls
  // below would hit the same quad.
  const int rings = shape.Integer("rings", 6, 2, 64);
  const Bands bands = BandsOf(shape);
  auto point = [&](int ring, int segment) {
    // Ring 0 is the top pole and the last ring the bottom pole, so ring colours run downward.
    const float phi = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
    const float theta = kTau * static_cast<float>(segment) / static_cast<float>(segments);
    return glm::vec3(radius * std::sin(phi) * std::cos(theta), radius * std::cos(phi),
                     radius * std::sin(phi) * std::sin(theta));
  };
  for (int i = 0; i < rings; ++i) {
    for (int j = 0; j < segments; ++j) {
      std::vector<glm::vec3> quad = {point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)};
      // At the top the first and fourth points are both the pole, and at the bottom the second and
      // third are. Dropping one of each pair leaves a proper triangle.
      if (i == 0) quad.erase(quad.begin() + 3);           // top pole: a triangle
      if (i == rings - 1) quad.erase(quad.begin() + 1);   // bottom pole
      FaceStyle face = style;
      face.color = bands.Color(i, j, style.color);
      AddAround(std::move(quad), glm::vec3(0.0f), face);
    }
  }
}

void ShapeBuilder::Icosphere(const RecipeFields& shape, const FaceStyle& style) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "radius", "detail"});
  const float radius = shape.PositiveNumber("radius", 0.5f);
  const int detail = shape.Integer("detail", 1, 0, 3);
  // The golden ratio. With it, the 12 points below are the corners of a regular icosahedron.
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  std::vector<glm::vec3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  std::vector<std::array<glm::vec3, 3>> faces;
  const int f[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                        {11, 10, 2}, {10, 7, 6}, {7, 1, 8}, {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                        {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  for (const auto& tri : f) faces.push_back({glm::normalize(v[tri[0]]), glm::normalize(v[tri[1]]), glm::normalize(v[tri[2]])});
  // Each level splits every triangle into four, so detail 0 to 3 gives 20, 80, 320 and 1280 faces.
  // The count grows fast, which is why the range is small.
  for (int level = 0; level < detail; ++level) {
    std::vector<std::array<glm::vec3, 3>> finer;
    for (const auto& [a, b, c] : faces) {
      // Midpoints are pushed back out to the unit sphere; without this the finer mesh would keep
      // the flat faces of the icosahedron. The radius is applied only once, at the end.
      glm::vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
      finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    faces = std::move(finer);
  }
  for (const auto& [a, b, c] : faces) AddAround({a * radius, b * radius, c * radius}, glm::vec3(0.0f), style);
}

void ShapeBuilder::Torus(const RecipeFields& shape, const FaceStyle& style) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "radius", "tube", "segments", "sides"});
  const float radius = shape.PositiveNumber("radius", 0.5f);
  const float tube = shape.PositiveNumber("tube", 0.15f);
  const int segments = shape.Integer("segments", 12, 3, 64);
  const int sides = shape.Integer("sides", 6, 3, 32);
  const Bands bands = BandsOf(shape);
  auto point = [&](int i, int j) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    const float b = kTau * static_cast<float>(j) / static_cast<float>(sides);
    // Distance from the Y axis. With radius 0.5 and tube 0.15 it runs from 0.65 on the outside to
    // 0.35 on the inside.
    const float r = radius + tube * std::cos(b);
    return glm::vec3(r * std::cos(a), tube * std::sin(b), r * std::sin(a));
  };
  for (int i = 0; i < segments; ++i) {
    const float mid = kTau * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    for (int j = 0; j < sides; ++j) {
      FaceStyle face = style;
      // Rings are counted around the tube and sides along the main circle, so "ringColors" paints
      // stripes that run the long way round.
      face.color = bands.Color(j, i, style.color);
      // Outward is measured from the middle of the tube at this segment. Measured from the origin,
      // faces on the inner side of the ring would be turned the wrong way.
      AddAround({point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)},
                OnCircle(radius, mid, 0.0f), face);
    }
  }
}

void ShapeBuilder::Extrude(const RecipeFields& shape, const FaceStyle& style) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "points", "depth", "taper"});
  const Json& list = shape.List("points");
  std::vector<glm::vec2> outline;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& p = list[i];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      shape.Fail(shape.path() + ".points[" + std::to_string(i) + "]", "expected [x, y], got " + p.dump());
    outline.emplace_back(p[0].get<float>(), p[1].get<float>());
  }
  if (outline.size() < 3) shape.Fail(shape.path() + ".points", "an outline needs at least three points");
  // The winding is read from the sign of this area, so an outline whose points lie on one line
  // cannot be extruded.
  if (std::abs(PolygonTriangulator::SignedArea(outline)) < 1e-8f)
    shape.Fail(shape.path() + ".points", "the outline encloses no area");
  ExtrudeOutline(outline, shape.PositiveNumber("depth", 0.2f), shape.Number("taper", 1.0f), style, BandsOf(shape));
}

void ShapeBuilder::Star(const RecipeFields& shape, const FaceStyle& style) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "points", "outer", "inner", "depth", "taper"});
  const int points = shape.Integer("points", 5, 3, 32);
  const float outer = shape.PositiveNumber("outer", 0.5f);
  // When "inner" is absent it follows "outer" at half its size.
  const float inner = shape.PositiveNumber("inner", outer * 0.5f);
  std::vector<glm::vec2> outline;
  for (int i = 0; i < points * 2; ++i) {
    // The first tip points up (+Y), as a drawn star does.
    const float a = std::numbers::pi_v<float> * 0.5f + kTau * static_cast<float>(i) / static_cast<float>(points * 2);
    // Even corners are tips and odd ones notches, so a 5-pointed star has 10 corners spaced 36
    // degrees apart.
    const float r = i % 2 == 0 ? outer : inner;
    outline.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  ExtrudeOutline(outline, shape.PositiveNumber("depth", 0.2f), shape.Number("taper", 1.0f), style, BandsOf(shape));
}

void ShapeBuilder::ExtrudeOutline(const std::vector<glm::vec2>& outline, float depth, float taper,
                                  const FaceStyle& style, const Bands& bands) {
  std::vector<glm::vec2> ccw = outline;
  // The side directions below and the winding of both ends rely on a counter-clockwise outline.
  // For a clockwise one the order is reversed, so side colours start on the edge from its last
  // point to the one before.
  if (PolygonTriangulator::SignedArea(ccw) < 0.0f) std::reverse(ccw.begin(), ccw.end());
  const float zBack = -depth * 0.5f, zFront = depth * 0.5f;
  std::vector<glm::vec3> back, front;
  for (const glm::vec2& p : ccw) {
    back.emplace_back(p.x, p.y, zBack);
    // The taper scales toward the shape's origin and not the outline's middle, so an outline drawn
    // off centre also shifts sideways toward the front.
    front.emplace_back(p.x * taper, p.y * taper, zFront);
  }
  const auto triangles = PolygonTriangulator::Triangulate(ccw);
  // With a taper of 0 the front shrinks to a point and needs no face. Otherwise it reuses the
  // triangles of the untapered outline, since even scaling keeps their layout.
  if (taper > 0.0f) mesh_.AddTriangulated(front, triangles, style);
  std::vector<std::array<int, 3>> reversed;
  // Swapping two corners turns each triangle over, so the back faces -Z.
  for (const auto& t : triangles) reversed.push_back({t[0], t[2], t[1]});
  mesh_.AddTriangulated(back, reversed, style);
  for (std::size_t i = 0; i < ccw.size(); ++i) {
    const std::size_t k = (i + 1) % ccw.size();
    const glm::vec2 edge = ccw[k] - ccw[i];
    FaceStyle face = style;
    face.color = bands.Color(0, static_cast<int>(i), style.color);
    // The direction to the right of a counter-clockwise edge points out of the outline: a bottom
    // edge (1, 0) gives (0, -1). The slope from the taper is left out, because AddOriented needs
    // only the correct side.
    AddOriented({back[i], back[k], front[k], front[i]}, glm::vec3(edge.y, -edge.x, 0.0f), face);
  }
}

// Spins a profile of [radius, y] points around the Y axis, one band of quads for each pair of
// neighbouring points. No caps are added, so an end is closed only if the profile reaches radius 0
// there.
void ShapeBuilder::Lathe(const RecipeFields& shape, const FaceStyle& style) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "profile", "sides"});
  const Json& list = shape.List("profile");
  std::vector<glm::vec2> profile;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& p = list[i];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number() || p[0].get<float>() < 0.0f)
      shape.Fail(shape.path() + ".profile[" + std::to_string(i) + "]",
                 "expected [radius, y] with radius >= 0, got " + p.dump());
    profile.emplace_back(p[0].get<float>(), p[1].get<float>());
  }
  if (profile.size() < 2) shape.Fail(shape.path() + ".profile", "a profile needs at least two points");
  const int sides = shape.Integer("sides", 10, 3, 64);
  const Bands bands = BandsOf(shape);
  auto angle = [&](int j) { return (static_cast<float>(j) + 0.5f) * kTau / static_cast<float>(sides); };
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const glm::vec2 a = profile[i], b = profile[i + 1];
    // Holds the change in radius and in height. From [1, 0] to [1, 2] it is (0, 2), giving a
    // direction straight away from the axis; from [0, 0] to [1, 0] it is (1, 0), giving a disc
    // that faces down. The order of the profile points therefore decides which side is visible.
    const glm::vec2 along = b - a;
    for (int j = 0; j < sides; ++j) {
      const float mid = angle(j) + std::numbers::pi_v<float> / static_cast<float>(sides);
      // Outward is to the right of the profile's direction: away from the axis on an outer wall
      // drawn upward, toward it on an inner wall drawn downward.
      const glm::vec3 outward = OnCircle(along.y, mid, -along.x);
      FaceStyle face = style;
      face.color = bands.Color(static_cast<int>(i), j, style.color);
      AddOriented({OnCircle(a.x, angle(j), a.y), OnCircle(a.x, angle(j + 1), a.y),
                   OnCircle(b.x, angle(j + 1), b.y), OnCircle(b.x, angle(j), b.y)},
                  outward, face);
    }
  }
}

void ShapeBuilder::Group(const RecipeFields& shape, const FaceStyle& style) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "shapes"});
  const Json& shapes = shape.List("shapes");
  // Children get the group's finished style as their inherited one, and Build lets each of them be
  // mirrored, grouped or repeated in turn.
  for (std::size_t i = 0; i < shapes.size(); ++i) Build(shape.Element("shapes", i), style);
}

void ShapeBuilder::Repeat(const RecipeFields& shape, const FaceStyle& style) {
  shape.AllowOnly({MODELGEN_COMMON_FIELDS, "count", "step", "shape", "shapes", "colors"});
  const int count = shape.Integer("count", 2, 1, 256);
  // Stays the identity when no step is given, so the copies then lie on top of each other.
  glm::mat4 step(1.0f);
  if (shape.Has("step")) {
    const RecipeFields s = shape.Object("step");
    s.AllowOnly({"at", "rotate", "scale"});
    step = ComposeMatrix(s.Vec3("at", glm::vec3(0.0f)), EulerDegrees(s.Vec3("rotate", glm::vec3(0.0f))), s.Scale("scale"));
  }
  std::vector<glm::vec3> colors;
  if (shape.Has("colors")) {
    const Json& list = shape.List("colors");
    for (std::size_t i = 0; i < list.size(); ++i)
      colors.push_back(shape.ParseColor(list[i], shape.path() + ".colors[" + std::to_string(i) + "]"));
  }
  const bool hasOne = shape.Has("shape");
  // The two flags are equal when both fields are present or both are missing, and either case is
  // refused.
  if (hasOne == shape.Has("shapes")) shape.Fail(shape.path(), "a repeat needs either \"shape\" or \"shapes\"");
  FaceStyle copy = style;
  for (int k = 0; k < count; ++k) {
    // Colours cycle over the copies: with three colours, copy 4 takes the second, counting copies
    // from 0. A child that sets its own "color" overrides this.
    if (!colors.empty()) copy.color = colors[static_cast<std::size_t>(k) % colors.size()];
    if (hasOne) {
      Build(shape.Object("shape"), copy);
    } else {
      const Json& shapes = shape.List("shapes");
      for (std::size_t i = 0; i < shapes.size(); ++i) Build(shape.Element("shapes", i), copy);
    }
    // Done after building, so the first copy sits at the repeat's own place. Multiplying on the
    // right applies the step in the space of the previous copy, so rotations and scales build up:
    // copy k has the step applied k times.
    copy.transform = copy.transform * step;
  }
}

}  // namespace modelgen
