#pragma once
#include "Model.h"
#include "RecipeFields.h"

#include <nlohmann/json.hpp>
#include <string>

namespace modelgen {

// Builds a Model from a resolved recipe (see RecipeLoader and ParamResolver).
//   "materials": { "<name>": {"color", "alpha" (0..1, < 1 blends), "emissive", "doubleSided"} }
//                "standard" (white, opaque) exists always and is used where none is named.
//   "parts":     { "<name>": {"parent" (default: the root), "at", "rotate", "scale" (0 allowed,
//                 for anchors that the game grows), "color", "material", "variation",
//                 "shapes": [...], "copyOf": part, "mirror": "x"} }
//                A part without shapes is an empty marker node (an anchor for the game).
//                "copyOf" takes another part's shapes and pose; with "mirror" both are mirrored
//                across that plane of the parent (left arm from right arm).
// The root node carries the model's name. Throws RecipeError with the part's source file.
class ModelBuilder {
 public:
  static Model Build(const nlohmann::ordered_json& resolved, const std::string& fallbackName);

 private:
  explicit ModelBuilder(const nlohmann::ordered_json& resolved) : resolved_(resolved) {}

  void BuildMaterials();
  void BuildNodes(const std::string& rootName);
  std::vector<std::string> PartsInParentOrder() const;
  void BuildPart(const std::string& name);
  std::string ParentOf(const std::string& name) const;
  int MaterialIndex(const std::string& name, const RecipeFields& where) const;
  int NodeIndex(const std::string& name) const;
  void CheckRequirements() const;

  const nlohmann::ordered_json& resolved_;
  Model model_;
};

}  // namespace modelgen
