/*
 * Builds the stored description and hands its trees to a scene.
 */
#include "engine/data/PreparedJsonScene.h"

#include "engine/data/SceneBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void PreparedJsonScene::Build(Scene& scene) {
  // Each root is looked up again just before its Wake; one that yields no object is skipped.
  std::vector<AnyRef> attached;
  for (auto& root : SceneBuilder(description_).Build()) attached.emplace_back(scene.Attach(std::move(root)));
  for (AnyRef& root : attached)
    if (auto* object = static_cast<GameObject*>(root.getObject())) scene.Wake(*object);
}

}  // namespace engine
