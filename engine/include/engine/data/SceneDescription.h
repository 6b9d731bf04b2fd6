#pragma once
// What a scene or prefab file turns into before any engine object exists: plain data, made on
// the loading thread. Prefab placements are already expanded and their overrides applied, so
// the description is the whole object tree as it will be built.
//
// Every field value remembers the file it was written in (its scope), because a reference path
// is read from the top of that file: "/HUD/Time" in the level prefab starts at the prefab's root
// wherever the prefab was placed, while the same text in a scene file starts at the scene's
// roots.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/JsonValue.h"

namespace engine {

struct FieldValue {
  Json value;
  int scope = 0;  // index into SceneDescription::scopes
};

struct ComponentDescription {
  std::string type;  // the registered type name
  bool enabled = true;
  std::map<std::string, FieldValue> fields;
  int scope = 0;  // the file that declared the component
};

struct ObjectDescription {
  std::string name = "GameObject";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  std::vector<ComponentDescription> components;
  std::vector<ObjectDescription> children;
  int scope = 0;                      // the file that declared the object
  std::vector<int> scopesRootedHere;  // the prefab files whose placed root this object is
};

struct FileScope {
  std::string file;        // "Prefabs/Level.json"
  bool isPrefab = false;   // its top is the placed root object; a scene's top is its list of roots
};

struct SceneDescription {
  std::string file;  // the file that was read, for messages
  std::vector<ObjectDescription> roots;
  std::vector<FileScope> scopes;      // scopes[0] is the file itself
  std::vector<std::string> warnings;  // problems met while reading, logged when the scene is built
};

}  // namespace engine
