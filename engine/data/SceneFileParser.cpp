/*
 * Walks the JSON recursively and collects objects, scopes and warnings in out_, which the two
 * public methods reset at the start and move out at the end. ParseNode sends each node either to
 * ParseObject or, when it has a "prefab" key, to ExpandPlacement, which parses the prefab's own
 * JSON the same way and then lays the placement's changes over the result. A Place travels down
 * with the calls and says which file is being read, so field values and warnings get the right
 * scope. Loaded prefabs stay cached in prefabs_ for the parser's lifetime.
 */
#include "engine/data/SceneFileParser.h"

#include <algorithm>

namespace engine {
namespace {

std::string Join(const std::string& path, const std::string& name) {
  return path.empty() ? name : path + "/" + name;
}

std::string Quoted(std::string_view path) { return path.empty() ? "the root" : fmt::format("'{}'", path); }

// For a chain of A and B with last A this gives "A → B → A", the loop as the warning shows it.
std::string ChainText(const std::vector<std::string>& chain, const std::string& last) {
  std::string out;
  for (auto& file : chain) out += file + " → ";
  return out + last;
}

// The object at path below root ("" or "/" is root itself); nullptr when a part names no child.
ObjectDescription* FindDescendant(ObjectDescription& root, std::string_view path) {
  // One leading '/' is optional here, so "/HUD/Time" and "HUD/Time" find the same object. Among
  // children of the same name the first wins. The pointer leads into a children vector and holds
  // only until that vector changes.
  if (path.starts_with('/')) path.remove_prefix(1);
  ObjectDescription* at = &root;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    auto it = std::find_if(at->children.begin(), at->children.end(), [&](auto& c) { return c.name == part; });
    at = it == at->children.end() ? nullptr : &*it;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

}  // namespace

std::optional<SceneDescription> SceneFileParser::ParseScene(const AssetFile& file, std::string& error) {
  auto json = json_value::ParseFile(file, error);
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    error = fmt::format("{}: a scene file is a JSON object with an \"objects\" list, found {}", file.file,
                        json_value::Describe(*json));
    return std::nullopt;
  }
  out_ = SceneDescription{file.file, {}, {}, {}};
  // Must come before the first Warn, which looks the file name up in out_.scopes. It also makes
  // the scene file scope 0, as used in top below.
  AddScope(file.file, false);
  Place top{0, "", 0};
  if (!json->contains("objects")) Warn(top, "no \"objects\" list; the scene is empty");
  for (auto& [key, value] : json->items()) {
    if (key != "objects") {
      Warn(top, fmt::format("unknown key \"{}\" at the top of the scene (ignored)", key));
      continue;
    }
    if (!value.is_array()) {
      Warn(top, fmt::format("\"objects\" must be an array, found {}; the scene is empty", json_value::Describe(value)));
      continue;
    }
    // A node that cannot be read is dropped with a warning and the rest of the list goes on.
    for (auto& node : value)
      if (auto o = ParseNode(node, top)) out_.roots.push_back(std::move(*o));
  }
  return std::move(out_);
}

std::optional<SceneDescription> SceneFileParser::ParsePrefab(const AssetFile& file, std::string& error) {
  auto json = json_value::ParseFile(file, error);
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    error = fmt::format("{}: a prefab file is one JSON object, found {}", file.file, json_value::Describe(*json));
    return std::nullopt;
  }
  out_ = SceneDescription{file.file, {}, {}, {}};
  int scope = AddScope(file.file, true);
  // The file itself opens the chain, so a prefab inside it that places it again is caught.
  // ParseScene leaves the chain empty, as a scene is not a prefab.
  expanding_ = {file.file};
  auto root = ParseNode(*json, Place{scope, "", 0});
  expanding_.clear();
  if (!root) {
    // Where ParseNode gives up, a warning has just been added, so the last one holds the reason.
    error = fmt::format("{}: the prefab's root could not be read: {}", file.file,
                        out_.warnings.empty() ? std::string("no reason given") : out_.warnings.back());
    return std::nullopt;
  }
  // If this prefab's root is a placement of another prefab, the inner scope was added first: the
  // list is then {1, 0}, and both scopes start at the same object.
  root->scopesRootedHere.push_back(scope);
  out_.roots.push_back(std::move(*root));
  return std::move(out_);
}

std::optional<ObjectDescription> SceneFileParser::ParseNode(const Json& j, const Place& at) {
  if (!j.is_object()) {
    Warn(at, fmt::format("an object must be a JSON object, found {}; left out", json_value::Describe(j)));
    return std::nullopt;
  }
  if (j.contains("prefab")) return ExpandPlacement(j, at);
  return ParseObject(j, at);
}

// An empty result means there is no usable name, and callers then keep the name they have. A
// missing key is silent and a bad value warns. A name holding '/' or '#' is kept despite its
// warning.
std::string SceneFileParser::ObjectName(const Json& j, const Place& at) {
  auto it = j.find("name");
  if (it == j.end()) return {};
  std::string name;
  if (!json_value::Decode(*it, name) || name.empty()) {
    Warn(at, fmt::format("\"name\" must be a non-empty text, found {}", json_value::Describe(*it)));
    return {};
  }
  if (name.find_first_of("/#") != std::string::npos)
    Warn(at, fmt::format("the name '{}' holds '/' or '#', so no reference path can reach it", name));
  return name;
}

ObjectDescription SceneFileParser::ParseObject(const Json& j, const Place& at) {
  ObjectDescription o;
  o.scope = at.scope;
  // The name is read ahead of the other keys, so that here, and with it the warnings below,
  // carries the object's full path.
  if (std::string name = ObjectName(j, at); !name.empty()) o.name = name;
  Place here{at.scope, Join(at.path, o.name), at.depth};
  for (auto& [key, value] : j.items()) {
    if (key == "name" || ApplyProperty(key, value, o, here)) continue;
    if (key == "components") ParseComponents(value, o, here);
    else if (key == "children") ParseChildren(value, o, here);
    else Warn(here, fmt::format("unknown key \"{}\" (ignored)", key));
  }
  return o;
}

// Called only when the "prefab" key exists, as ParseNode has checked. The result is a full copy of
// the prefab's tree with this placement's changes applied, or nullopt, after a warning, when
// nothing can be placed.
std::optional<ObjectDescription> SceneFileParser::ExpandPlacement(const Json& j, const Place& at) {
  std::string prefabPath;
  if (!json_value::Decode(j["prefab"], prefabPath)) {
    Warn(at, fmt::format("\"prefab\" must be a resource path, found {}; left out", json_value::Describe(j["prefab"])));
    return std::nullopt;
  }
  // Depth is 0 in the file being parsed and grows by one per nested prefab. With a limit of 16,
  // placements at depths 0 to 15 expand and one at depth 16 is left out, before its file is read.
  if (at.depth >= kMaxPrefabDepth) {
    Warn(at, fmt::format("prefab '{}' is nested more than {} deep; left out", prefabPath, kMaxPrefabDepth));
    return std::nullopt;
  }
  const LoadedPrefab* prefab = LoadPrefab(prefabPath, at);
  if (!prefab) return std::nullopt;
  // Compares file names, not the resource paths as written, because expanding_ holds files. Only
  // prefabs still open count, so placing the same prefab twice side by side is fine.
  if (std::find(expanding_.begin(), expanding_.end(), prefab->file) != expanding_.end()) {
    Warn(at, fmt::format("prefab '{}' places itself ({}); left out", prefabPath, ChainText(expanding_, prefab->file)));
    return std::nullopt;
  }
  // Each placement gets its own scope, even for a file already used. Two copies of one prefab need
  // two tops, or absolute paths in one copy would lead into the other.
  int scope = AddScope(prefab->file, true);
  expanding_.push_back(prefab->file);
  // The path starts empty again, so warnings from inside the prefab name its file and the path
  // within it.
  auto root = ParseNode(prefab->json, Place{scope, "", at.depth + 1});
  expanding_.pop_back();
  if (!root) return std::nullopt;
  root->scopesRootedHere.push_back(scope);

  if (std::string name = ObjectName(j, at); !name.empty()) root->name = name;
  // Back to the scope of the placing file: references in overrides and added children are read
  // from that file's top, not from the prefab's.
  Place here{at.scope, Join(at.path, root->name), at.depth};
  // These keys change the finished prefab tree, so what they leave out keeps the prefab's value.
  // Added children come after the ones the prefab already has.
  for (auto& [key, value] : j.items()) {
    if (key == "prefab" || key == "name" || ApplyProperty(key, value, *root, here)) continue;
    if (key == "overrides") ApplyOverrides(value, *root, here);
    else if (key == "children") ParseChildren(value, *root, here);
    else if (key == "components")
      Warn(here, "a placed prefab takes no \"components\"; change the root's with \"overrides\": {\"\": {...}}");
    else Warn(here, fmt::format("unknown key \"{}\" (ignored)", key));
  }
  return root;
}

// Shared by plain objects, placements and overrides. It returns true for a known key even when the
// value was refused, so the caller does not also report it as unknown.
bool SceneFileParser::ApplyProperty(const std::string& key, const Json& value, ObjectDescription& o,
                                    const Place& at) {
  if (key == "tag") {
    if (!json_value::Decode(value, o.tag) || o.tag.empty()) {
      Warn(at, fmt::format("\"tag\" must be a non-empty text, found {}", json_value::Describe(value)));
      o.tag = "Untagged";
    }
  } else if (key == "layer") {
    // Decoded into a local first, so a refused value such as 32 leaves o.layer as it was.
    int layer = 0;
    if (json_value::Decode(value, layer) && layer >= 0 && layer <= 31) o.layer = layer;
    else Warn(at, fmt::format("\"layer\" must be a whole number from 0 to 31, found {}", json_value::Describe(value)));
  } else if (key == "active") {
    if (!json_value::Decode(value, o.active))
      Warn(at, fmt::format("\"active\" must be true or false, found {}", json_value::Describe(value)));
  } else if (key == "transform") {
    ApplyTransform(value, o, at);
  } else {
    return false;
  }
  return true;
}

void SceneFileParser::ApplyTransform(const Json& value, ObjectDescription& o, const Place& at) {
  if (!value.is_object()) {
    Warn(at, fmt::format("\"transform\" must be an object, found {}", json_value::Describe(value)));
    return;
  }
  // Only the keys present are touched: a placement that gives just "position" keeps the prefab's
  // rotation and scale.
  for (auto& [key, v] : value.items()) {
    bool ok = true;
    float uniform = 1.0f;
    // A scale is tried as one number first, so 2 becomes (2, 2, 2). If that fails, the next branch
    // tries it as an array.
    if (key == "position") ok = json_value::Decode(v, o.position);
    else if (key == "rotation") ok = json_value::Decode(v, o.rotation);
    else if (key == "scale" && json_value::Decode(v, uniform)) o.scale = glm::vec3(uniform);
    else if (key == "scale") ok = json_value::Decode(v, o.scale);
    else {
      Warn(at, fmt::format("unknown transform key \"{}\" (ignored)", key));
      continue;
    }
    if (!ok) {
      const char* expected = key == "rotation" ? "three Euler degrees or [x, y, z, w]"
                             : key == "scale"  ? "an array of 3 numbers or one number"
                                               : "an array of 3 numbers";
      Warn(at, fmt::format("transform \"{}\" must be {}, found {}; keeps its default", key, expected,
                           json_value::Describe(v)));
    }
  }
}

void SceneFileParser::ParseComponents(const Json& value, ObjectDescription& o, const Place& at) {
  if (!value.is_object()) {
    Warn(at, fmt::format("\"components\" must be an object of type names, found {}", json_value::Describe(value)));
    return;
  }
  // An object declares one component of the type, an array several. Array order is kept, and
  // OverrideComponents later counts by it.
  for (auto& [type, entry] : value.items()) {
    if (entry.is_object()) {
      o.components.push_back(ParseComponent(type, entry, at));
    } else if (entry.is_array()) {
      for (auto& each : entry) {
        if (each.is_object()) o.components.push_back(ParseComponent(type, each, at));
        else Warn(at, fmt::format("component {} must be an object, found {}; left out", type, json_value::Describe(each)));
      }
    } else {
      Warn(at, fmt::format("component {} must be an object, found {}; left out", type, json_value::Describe(entry)));
    }
  }
}

ComponentDescription SceneFileParser::ParseComponent(const std::string& type, const Json& entry, const Place& at) {
  ComponentDescription c;
  c.type = type;
  c.scope = at.scope;
  // Reading a new component is the same as overriding one that has no fields yet.
  OverrideFields(entry, c, at);
  return c;
}

void SceneFileParser::OverrideFields(const Json& entry, ComponentDescription& component, const Place& at) {
  for (auto& [field, value] : entry.items()) {
    if (field != "enabled") {
      // The whole value is replaced, not merged, and its scope with it. If a scene overrides a
      // prefab's field with "/HUD/Time", the path now starts at the scene's roots, while the
      // component's own scope stays the prefab.
      component.fields.insert_or_assign(field, FieldValue{value, at.scope});
    } else if (!json_value::Decode(value, component.enabled)) {
      Warn(at, fmt::format("{}.enabled must be true or false, found {}", component.type, json_value::Describe(value)));
    }
  }
}

void SceneFileParser::ParseChildren(const Json& value, ObjectDescription& o, const Place& at) {
  if (!value.is_array()) {
    Warn(at, fmt::format("\"children\" must be an array, found {}", json_value::Describe(value)));
    return;
  }
  // Children inherit the scope and depth of at, so for a placement they belong to the placing
  // file.
  for (auto& child : value)
    if (auto c = ParseNode(child, at)) o.children.push_back(std::move(*c));
}

void SceneFileParser::ApplyOverrides(const Json& value, ObjectDescription& root, const Place& at) {
  if (!value.is_object()) {
    Warn(at, fmt::format("\"overrides\" must be an object of paths, found {}", json_value::Describe(value)));
    return;
  }
  for (auto& [path, entry] : value.items()) {
    // Used for messages and scope only; the search itself runs on path from the prefab's root. An
    // empty path means that root, so it adds nothing to at.path.
    Place here{at.scope, path.empty() ? at.path : Join(at.path, path), at.depth};
    ObjectDescription* target = FindDescendant(root, path);
    if (!target) Warn(at, fmt::format("override {}: the prefab has no such object (ignored)", Quoted(path)));
    else if (!entry.is_object()) Warn(here, fmt::format("an override must be an object, found {}", json_value::Describe(entry)));
    else ApplyOverride(entry, *target, here);
  }
}

// Adjusts an object that exists: "children" is not handled, so it ends up as an unknown key.
void SceneFileParser::ApplyOverride(const Json& entry, ObjectDescription& target, const Place& at) {
  for (auto& [key, value] : entry.items()) {
    if (ApplyProperty(key, value, target, at)) continue;
    if (key == "components") OverrideComponents(value, target, at);
    else if (key == "name") Warn(at, "names inside a prefab cannot be overridden (paths in it would break); rename the placement instead");
    else Warn(at, fmt::format("unknown override key \"{}\" (ignored)", key));
  }
}

void SceneFileParser::OverrideComponents(const Json& value, ObjectDescription& target, const Place& at) {
  if (!value.is_object()) {
    Warn(at, fmt::format("\"components\" must be an object of type names, found {}", json_value::Describe(value)));
    return;
  }
  for (auto& [type, entry] : value.items()) {
    // Pointers into target.components stay valid because nothing in this loop adds or removes
    // components. They keep declaration order, which the index below relies on.
    std::vector<ComponentDescription*> matching;
    for (auto& c : target.components)
      if (c.type == type) matching.push_back(&c);
    if (matching.empty()) {
      Warn(at, fmt::format("override of {}: the object has no such component (ignored)", type));
      continue;
    }
    // A single object changes the first component of the type and leaves further ones alone.
    if (entry.is_object()) {
      OverrideFields(entry, *matching.front(), at);
      continue;
    }
    if (!entry.is_array()) {
      Warn(at, fmt::format("override of {} must be an object or an array, found {}", type, json_value::Describe(entry)));
      continue;
    }
    // Array entries pair up with the components by position, and null skips one: [null, {"x": 1}]
    // sets x on the second only. Positions in the warning count from 0.
    for (size_t i = 0; i < entry.size(); ++i) {
      if (entry[i].is_null()) continue;
      if (i >= matching.size() || !entry[i].is_object())
        Warn(at, fmt::format("override of {} number {}: {} (ignored)", type, i,
                             i >= matching.size() ? "the object has fewer" : "must be an object or null"));
      else OverrideFields(entry[i], *matching[i], at);
    }
  }
}

// Reads and parses a prefab at most once per resource path. The returned pointer stays valid while
// nested prefabs are loaded, because inserting into a std::map does not move its entries and none
// are erased here. ExpandPlacement depends on that during its recursion.
const SceneFileParser::LoadedPrefab* SceneFileParser::LoadPrefab(const std::string& path, const Place& at) {
  auto cached = prefabs_.find(path);
  if (cached == prefabs_.end()) {
    std::optional<LoadedPrefab> loaded;
    std::string error;
    auto file = files_.Read(path, {".json"});
    if (!file) error = fmt::format("not found in {}", files_.Describe());
    else if (auto json = json_value::ParseFile(*file, error); json && !json->is_object())
      error = fmt::format("{}: a prefab file is one JSON object", file->file);
    else if (json) loaded = LoadedPrefab{file->file, std::move(*json)};
    if (!loaded) Warn(at, fmt::format("prefab '{}' cannot be placed: {}; left out", path, error));
    // Failures are stored as well, as an empty optional. The full reason is then given once, and
    // later placements of the same path get the shorter warning below.
    cached = prefabs_.emplace(path, std::move(loaded)).first;
  } else if (!cached->second) {
    Warn(at, fmt::format("prefab '{}' cannot be placed (see above); left out", path));
  }
  return cached->second ? &*cached->second : nullptr;
}

// The returned index is what Place, FieldValue and scopesRootedHere store, so scopes are only
// added at the end while a file is being parsed.
int SceneFileParser::AddScope(const std::string& file, bool isPrefab) {
  out_.scopes.push_back(FileScope{file, isPrefab});
  return static_cast<int>(out_.scopes.size()) - 1;
}

// The scope in at must already have been added. The path is left out when empty, as at the top of
// a file; otherwise the text reads like "Prefabs/Enemy.json: 'Enemy/Gun': ...".
void SceneFileParser::Warn(const Place& at, std::string_view message) {
  const std::string& file = out_.scopes[at.scope].file;
  if (at.path.empty()) out_.warnings.push_back(fmt::format("{}: {}", file, message));
  else out_.warnings.push_back(fmt::format("{}: '{}': {}", file, at.path, message));
}

}  // namespace engine
