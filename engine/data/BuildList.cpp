/*
 * Turns the scene list file into checked names and hands them to the scene manager. Read parses
 * and stops at the first bad entry; Configure calls it first and touches the manager only once the
 * whole list has passed.
 */
#include "engine/data/BuildList.h"

#include <set>

#include "engine/data/JsonSceneSource.h"
#include "engine/data/JsonValue.h"
#include "engine/scene/SceneManager.h"

namespace engine {

std::optional<std::vector<std::string>> BuildList::Read(const AssetLocator& files, std::string& error) {
  auto file = files.Read(kPath, {".json"});
  if (!file) {
    error = fmt::format("{}.json: no such file in {}", kPath, files.Describe());
    return std::nullopt;
  }
  auto json = json_value::ParseFile(*file, error);
  if (!json) return std::nullopt;
  // find is called only on an object. For any other kind end() fills in, and the next test rejects
  // it before list is dereferenced.
  auto list = json->is_object() ? json->find("scenes") : json->end();
  if (!json->is_object() || list == json->end() || !list->is_array()) {
    error = fmt::format("{}: expected an object with a \"scenes\" array of names", file->file);
    return std::nullopt;
  }
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const Json& entry : *list) {
    std::string name;
    if (!json_value::Decode(entry, name) || name.empty() || !AssetLocator::IsValidPath(name)) {
      // Every earlier entry was pushed, so names.size() is the zero-based index of the bad one: a
      // bad third entry is reported as entry 2.
      error = fmt::format("{}: entry {} is not a scene name: {}", file->file, names.size(), json_value::Describe(entry));
      return std::nullopt;
    }
    if (!seen.insert(name).second) {
      error = fmt::format("{}: scene '{}' is listed twice", file->file, name);
      return std::nullopt;
    }
    names.push_back(std::move(name));
  }
  return names;
}

bool BuildList::Configure(SceneManager& scenes, std::shared_ptr<const AssetLocator> files, std::string& error) {
  auto names = Read(*files, error);
  if (!names) return false;
  scenes.SetBuildList(std::move(*names));
  // files is moved last, since Read still needed it above.
  scenes.SetSource(std::make_shared<JsonSceneSource>(std::move(files)));
  return true;
}

}  // namespace engine
