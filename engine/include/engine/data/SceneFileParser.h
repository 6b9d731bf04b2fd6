#pragma once
// Reads scene and prefab files (docs/scene-format.md) into descriptions. Prefab placements are
// expanded through the asset locator, nested ones too, and their overrides applied; problems
// inside the file (unknown keys, values of the wrong kind, a missing prefab, an override path
// that names nothing) become warnings in the description and the object or value keeps its
// default. Only a file that is not JSON, or not shaped like a scene or prefab at all, fails.
//
// Safe on any thread: it touches no engine object and logs nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/SceneDescription.h"
#include "engine/res/AssetLocator.h"

namespace engine {

class SceneFileParser {
 public:
  // Prefabs inside prefabs deeper than this are left out: the chain is almost surely a mistake.
  static constexpr int kMaxPrefabDepth = 16;

  explicit SceneFileParser(const AssetLocator& files) : files_(files) {}

  // On failure nullopt, with error naming the file and the problem.
  std::optional<SceneDescription> ParseScene(const AssetFile& file, std::string& error);
  std::optional<SceneDescription> ParsePrefab(const AssetFile& file, std::string& error);

 private:
  // Where the parser stands: the file being read and the object's path inside it, for messages.
  struct Place {
    int scope;
    std::string path;
    int depth;
  };
  struct LoadedPrefab {
    std::string file;
    Json json;
  };

  std::optional<ObjectDescription> ParseNode(const Json& j, const Place& at);
  ObjectDescription ParseObject(const Json& j, const Place& at);
  std::optional<ObjectDescription> ExpandPlacement(const Json& j, const Place& at);
  bool ApplyProperty(const std::string& key, const Json& value, ObjectDescription& o, const Place& at);
  void ApplyTransform(const Json& value, ObjectDescription& o, const Place& at);
  void ParseComponents(const Json& value, ObjectDescription& o, const Place& at);
  ComponentDescription ParseComponent(const std::string& type, const Json& entry, const Place& at);
  void ParseChildren(const Json& value, ObjectDescription& o, const Place& at);
  void ApplyOverrides(const Json& value, ObjectDescription& root, const Place& at);
  void ApplyOverride(const Json& entry, ObjectDescription& target, const Place& at);
  void OverrideComponents(const Json& value, ObjectDescription& target, const Place& at);
  void OverrideFields(const Json& entry, ComponentDescription& component, const Place& at);
  const LoadedPrefab* LoadPrefab(const std::string& path, const Place& at);
  int AddScope(const std::string& file, bool isPrefab);
  std::string ObjectName(const Json& j, const Place& at);
  void Warn(const Place& at, std::string_view message);

  const AssetLocator& files_;
  SceneDescription out_;
  std::map<std::string, std::optional<LoadedPrefab>> prefabs_;  // by resource path
  std::vector<std::string> expanding_;                          // the prefab files being expanded
};

}  // namespace engine
