/*
 * Turns a resolved recipe in JSON into a Model. Build creates the materials first, because parts
 * refer to them by index, then the nodes with parents ahead of children, then the clips, which
 * find nodes by name, and at last checks the names the recipe requires. The steps share model_,
 * where a material's or node's index is its position in the vector, so nothing may be reordered
 * once added. Recipe entries are read through RecipeFields, which carries the entry's path for
 * error messages.
 */
#include "ModelBuilder.h"

#include "AnimationBuilder.h"
#include "RecipeError.h"
#include "ShapeBuilder.h"
#include "Transform.h"

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

namespace modelgen {
namespace {

using Json = nlohmann::ordered_json;

// The name must exist in parts, because operator[] on a const JSON object does not insert a
// missing key and has no defined result for one. Callers test contains() first or take the name
// from the object itself.
RecipeFields PartFields(const Json& parts, const std::string& name) {
  const Json& part = parts[name];
  return RecipeFields(part, "parts." + name, part.value("_from", std::string()));
}

// Gives the axis as an index into a glm vector, 0 for x to 2 for z, or -1 if the part is not
// mirrored.
int MirrorAxis(const RecipeFields& part) {
  const std::string mirror = part.String("mirror", "");
  if (mirror.empty()) return -1;
  if (mirror == "x") return 0;
  if (mirror == "y") return 1;
  if (mirror == "z") return 2;
  part.Fail(part.path() + ".mirror", "expected \"x\", \"y\" or \"z\", got \"" + mirror + "\"");
}

}  // namespace

// The keys "materials", "parts" and "animations" must be present, as they are read without a
// fallback; "model" and "requires" may be missing.
Model ModelBuilder::Build(const Json& resolved, const std::string& fallbackName) {
  ModelBuilder builder(resolved);
  builder.BuildMaterials();
  const std::string name = resolved.value("model", std::string());
  builder.BuildNodes(name.empty() ? fallbackName : name);
  AnimationBuilder animations(builder.model_.nodes, [&](const std::string& node) { return builder.NodeIndex(node); });
  builder.model_.clips = animations.Build(resolved["animations"]);
  builder.CheckRequirements();
  // A member of a local object is not moved implicitly on return; without std::move the whole
  // model would be copied.
  return std::move(builder.model_);
}

void ModelBuilder::BuildMaterials() {
  // Index 0 belongs to "standard", which parts without a material use. A recipe's own "standard"
  // overwrites this entry in place, so the index keeps its meaning.
  model_.materials.push_back(Material{"standard", glm::vec4(1.0f), glm::vec3(0.0f), false, false});
  for (const auto& [name, body] : resolved_["materials"].items()) {
    const RecipeFields fields(body, "materials." + name, body.value("_from", std::string()));
    fields.AllowOnly({"color", "alpha", "emissive", "doubleSided"});
    const float alpha = fields.Number("alpha", 1.0f);
    if (alpha < 0.0f || alpha > 1.0f) fields.Fail(fields.path() + ".alpha", "must be between 0 and 1");
    // Blending follows from alpha alone: 0.5 switches it on, exactly 1 leaves the material opaque.
    Material material{name, glm::vec4(fields.Color("color", glm::vec3(1.0f)), alpha),
                      fields.Color("emissive", glm::vec3(0.0f)), alpha < 1.0f, fields.Flag("doubleSided", false)};
    if (name == "standard") model_.materials[0] = material;
    else model_.materials.push_back(material);
  }
}

void ModelBuilder::BuildNodes(const std::string& rootName) {
  // Nodes are looked up by name, with the root among them, so a part of the same name could not be
  // told apart from it.
  if (resolved_["parts"].contains(rootName))
    throw RecipeError(resolved_["parts"][rootName].value("_from", std::string()),
                      "parts." + rootName + ": a part cannot share the model's name \"" + rootName + "\"");
  // The root must be added first: PartsInParentOrder and ParentOf read its name from nodes[0], and
  // children of the root store index 0.
  model_.nodes.push_back(ModelNode{rootName, -1, Pose{}, {}});
  for (const std::string& name : PartsInParentOrder()) BuildPart(name);
}

std::vector<std::string> ModelBuilder::PartsInParentOrder() const {
  // Depth-first from each part to its ancestors, so a parent always precedes its children while
  // siblings keep the order in which the recipes declare them.
  const Json& parts = resolved_["parts"];
  const std::string root = model_.nodes[0].name;
  std::vector<std::string> order;
  std::vector<std::string> visiting;
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    // A part may already have been placed as an ancestor of an earlier one. With "hand" declared
    // before its parent "arm", visiting "hand" places "arm" first, and the later visit to "arm"
    // ends here.
    if (std::find(order.begin(), order.end(), name) != order.end()) return;
    const RecipeFields part = PartFields(parts, name);
    // Names in visiting still wait for their parent. If a hangs on b and b on a, the second visit
    // to a finds it there and fails instead of recursing forever.
    if (std::find(visiting.begin(), visiting.end(), name) != visiting.end())
      part.Fail(part.path() + ".parent", "parents form a loop through \"" + name + "\"");
    const std::string parent = ParentOf(name);
    // The root is not a part, so the climb ends there.
    if (parent != root) {
      if (!parts.contains(parent))
        part.Fail(part.path() + ".parent", "no part named \"" + parent + "\" (the root is \"" + root + "\")");
      visiting.push_back(name);
      visit(parent);
      visiting.pop_back();
    }
    order.push_back(name);
  };
  for (const auto& [name, body] : parts.items()) visit(name);
  return order;
}

void ModelBuilder::BuildPart(const std::string& name) {
  const Json& parts = resolved_["parts"];
  const RecipeFields part = PartFields(parts, name);
  part.AllowOnly({"parent", "at", "rotate", "scale", "color", "material", "variation", "shapes", "copyOf", "mirror"});
  const int axis = MirrorAxis(part);
  std::optional<RecipeFields> copied;
  if (part.Has("copyOf")) {
    const std::string from = part.String("copyOf", "");
    if (!parts.contains(from)) part.Fail(part.path() + ".copyOf", "no part named \"" + from + "\"");
    // Kept in a local that lasts for the whole method, because source points into it.
    copied.emplace(PartFields(parts, from));
  } else if (axis >= 0) {
    part.Fail(part.path() + ".mirror", "\"mirror\" goes with \"copyOf\"");
  }
  // Fields of the part itself win over the copied part's, so a copy can move or recolour.
  const RecipeFields* source = copied ? &*copied : &part;
  // A copy that sets only "color" takes its position, rotation and scale from the original. For a
  // part that is not a copy both choices are the part itself, and missing fields get the defaults
  // below. Only the part named by "copyOf" is consulted, not one that it copies in turn.
  auto pick = [&](const char* key) -> const RecipeFields& { return part.Has(key) ? part : *source; };

  ModelNode node;
  node.name = name;
  // The parent has already been added thanks to the order from PartsInParentOrder; otherwise this
  // would store -1, the mark of a root.
  node.parent = NodeIndex(ParentOf(name));
  node.pose.translation = pick("at").Vec3("at", glm::vec3(0.0f));
  node.pose.rotation = EulerDegrees(pick("rotate").Vec3("rotate", glm::vec3(0.0f)));
  node.pose.scale = pick("scale").Scale("scale");
  glm::mat4 geometry(1.0f);
  // Mirrored on x, an inherited position of (0.3, 1, 0) becomes (-0.3, 1, 0). A position or
  // rotation given by the copy itself is used as written.
  if (axis >= 0 && !part.Has("at")) node.pose.translation[axis] = -node.pose.translation[axis];
  if (axis >= 0 && !part.Has("rotate")) {
    // M R M for the mirror M keeps the rotation proper: negate the quaternion's other two axes.
    glm::quat& q = node.pose.rotation;
    // Mirrored on x, a turn of 30 degrees about z becomes -30 degrees, while a turn about x stays
    // as it is.
    for (int a = 0; a < 3; ++a)
      if (a != axis) q[a] = -q[a];
  }
  if (axis >= 0) {
    glm::vec3 flip(1.0f);
    // The flip goes into the vertices and leaves the node's scale alone. Its negative determinant
    // is what makes MeshBuilder swap the winding.
    flip[axis] = -1.0f;
    geometry = glm::scale(glm::mat4(1.0f), flip);
  }

  MeshBuilder mesh;
  // Shapes put their faces into mesh, and the callback lets them turn material names into indices.
  ShapeBuilder shapes(mesh, [this](const std::string& material, const RecipeFields& where) {
    return MaterialIndex(material, where);
  });
  FaceStyle style;
  style.transform = geometry;
  const RecipeFields& look = pick("color");
  style.color = look.Color("color", glm::vec3(1.0f));
  style.material = pick("material").Has("material") ? MaterialIndex(pick("material").String("material", ""), part) : 0;
  style.variation = pick("variation").Number("variation", 0.0f);
  if (source->Has("shapes")) {
    const Json& list = source->List("shapes");
    // Each shape starts from the same style, so the mirroring applies to all of them alike.
    for (std::size_t i = 0; i < list.size(); ++i) shapes.Build(source->Element("shapes", i), style);
  }
  try {
    node.primitives = mesh.TakePrimitives();
  } catch (const std::length_error& error) {
    part.Fail(part.path(), error.what());
  }
  model_.nodes.push_back(std::move(node));
}

std::string ModelBuilder::ParentOf(const std::string& name) const {
  // A copy hangs where its original hangs unless it names a parent of its own.
  const Json& parts = resolved_["parts"];
  const RecipeFields part = PartFields(parts, name);
  if (part.Has("parent")) return part.String("parent", "");
  const std::string from = part.String("copyOf", "");
  // An unknown "copyOf" falls through to the root here; BuildPart is the place that reports it. A
  // part that names itself also ends at the root.
  if (!from.empty() && parts.contains(from) && from != name) {
    const RecipeFields original = PartFields(parts, from);
    if (original.Has("parent")) return original.String("parent", "");
  }
  return model_.nodes[0].name;
}

// The second argument serves only the error message, which names the entry that asked for the
// material.
int ModelBuilder::MaterialIndex(const std::string& name, const RecipeFields& where) const {
  for (std::size_t i = 0; i < model_.materials.size(); ++i)
    if (model_.materials[i].name == name) return static_cast<int>(i);
  where.Fail(where.path() + ".material", "no material named \"" + name + "\" (define it under \"materials\")");
}

// Returns -1 for an unknown name, which callers have to handle. The root can be found like any
// part.
int ModelBuilder::NodeIndex(const std::string& name) const {
  for (std::size_t i = 0; i < model_.nodes.size(); ++i)
    if (model_.nodes[i].name == name) return static_cast<int>(i);
  return -1;
}

// Missing lists count as empty. Checking stops at the first absent name, and the root's name
// satisfies a node requirement too.
void ModelBuilder::CheckRequirements() const {
  const Json& requirements = resolved_.value("requires", Json::object());
  for (const Json& node : requirements.value("nodes", Json::array()))
    if (NodeIndex(node.get<std::string>()) < 0)
      throw RecipeError("", "the model lacks the required node \"" + node.get<std::string>() + "\"");
  for (const Json& clip : requirements.value("clips", Json::array())) {
    bool isPresent = std::any_of(model_.clips.begin(), model_.clips.end(),
                                 [&](const AnimationClip& c) { return c.name == clip.get<std::string>(); });
    if (!isPresent) throw RecipeError("", "the model lacks the required clip \"" + clip.get<std::string>() + "\"");
  }
}

}  // namespace modelgen
