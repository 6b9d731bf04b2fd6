// What the page's own tests read of the running game, through the exported prickly_probe: the
// active scene and, for an object path ("Level/StoryPanel/…", its first part a root of the active
// or the persistent scene), whether it is shown, which of its children are, and its text.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

namespace {

engine::GameObject* Find(engine::Scene& scene, const std::string& path) {
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (auto& root : scene.roots()) {
    if (root->name != first) continue;
    if (slash == std::string::npos) return root.get();
    if (engine::GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

nlohmann::json Describe(engine::GameObject* object) {
  nlohmann::json shownChildren = nlohmann::json::array();
  for (size_t i = 0; i < object->childCount(); ++i)
    if (object->child(i)->activeSelf()) shownChildren.push_back(object->child(i)->name);
  nlohmann::json answer = {{"shown", object->activeInHierarchy()}, {"shownChildren", shownChildren}};
  if (auto* text = object->GetComponent<engine::Text>()) answer["text"] = text->displayedText();
  return answer;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* prickly_probe(const char* path) {
  static std::string answer;
  nlohmann::json result = {{"scene", nullptr}};
  if (engine::Engine::exists()) {
    auto& scenes = engine::Engine::current().scenes();
    result["scene"] = scenes.activeScene().name();
    result["loading"] = scenes.isLoading();
    engine::GameObject* object = Find(scenes.activeScene(), path);
    if (!object) object = Find(scenes.persistentScene(), path);
    if (object) result["object"] = Describe(object);
  }
  answer = result.dump();
  return answer.c_str();
}
