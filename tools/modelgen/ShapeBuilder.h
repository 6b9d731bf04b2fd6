#pragma once
#include "MeshBuilder.h"
#include "RecipeFields.h"

#include <functional>
#include <string>
#include <vector>

namespace modelgen {

// Turns one shape of a recipe into faces. Shapes and their fields (all optional but the sizes):
//   common     at [x,y,z], rotate [x,y,z] degrees, scale n|[x,y,z], color "#rrggbb", material,
//              variation (per-face brightness spread, 0..0.5), mirror "x"|"y"|"z" (adds a copy
//              mirrored across that plane of the parent), ringColors / sideColors / checkColors
//              (cycled colour lists for banded shapes)
//   box        size [x,y,z], topColor               bevelbox  size, bevel, topColor
//   cylinder   radius | radiusTop + radiusBottom, height, sides, caps, topColor
//   cone       radius, height, sides                sphere    radius, segments, rings
//   icosphere  radius, detail 0..3                  torus     radius, tube, segments, sides
//   extrude    points [[x,y]...] in the XY plane, depth along Z, taper (front outline scale)
//   star       points (count), outer, inner, depth, taper
//   lathe      profile [[r,y]...] from bottom to top, revolved about Y, sides
//   group      shapes [...]
//   repeat     count, step {at, rotate, scale} applied once more per copy, shape or shapes,
//              colors (one per copy, cycled)
// All shapes are centred on their origin (cylinders and cones span y = -height/2 .. height/2).
class ShapeBuilder {
 public:
  using MaterialLookup = std::function<int(const std::string& name, const RecipeFields& where)>;

  ShapeBuilder(MeshBuilder& mesh, MaterialLookup materials)
      : mesh_(mesh), materials_(std::move(materials)) {}

  void Build(const RecipeFields& shape, const FaceStyle& inherited);

 private:
  struct Bands {
    std::vector<glm::vec3> rings, sides, checks;
    glm::vec3 Color(int ring, int side, glm::vec3 fallback) const;
  };

  void BuildOnce(const RecipeFields& shape, const FaceStyle& inherited);
  FaceStyle StyleOf(const RecipeFields& shape, const FaceStyle& inherited) const;
  Bands BandsOf(const RecipeFields& shape) const;
  void AddOriented(std::vector<glm::vec3> points, glm::vec3 outward, const FaceStyle& style);
  void AddAround(std::vector<glm::vec3> points, glm::vec3 centre, const FaceStyle& style);

  void Box(const RecipeFields& shape, const FaceStyle& style);
  void BevelBox(const RecipeFields& shape, const FaceStyle& style);
  void Cylinder(const RecipeFields& shape, const FaceStyle& style, bool isCone);
  void Sphere(const RecipeFields& shape, const FaceStyle& style);
  void Icosphere(const RecipeFields& shape, const FaceStyle& style);
  void Torus(const RecipeFields& shape, const FaceStyle& style);
  void Extrude(const RecipeFields& shape, const FaceStyle& style);
  void Star(const RecipeFields& shape, const FaceStyle& style);
  void ExtrudeOutline(const std::vector<glm::vec2>& outline, float depth, float taper,
                      const FaceStyle& style, const Bands& bands);
  void Lathe(const RecipeFields& shape, const FaceStyle& style);
  void Group(const RecipeFields& shape, const FaceStyle& style);
  void Repeat(const RecipeFields& shape, const FaceStyle& style);

  MeshBuilder& mesh_;
  MaterialLookup materials_;
};

}  // namespace modelgen
