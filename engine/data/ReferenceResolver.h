#pragma once
// Turns reference paths into the objects and components of a tree being built, once the whole
// tree exists. A path is read from the top of the file it was written in (its scope): a scene's
// list of roots, or the root object where a prefab was placed; a path in a prefab cannot leave
// that prefab.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ReferencePath.h"
#include "engine/data/SceneDescription.h"

namespace engine {

class GameObject;
class Object;

class ReferenceResolver {
 public:
  // roots: the built top objects; scopeTops[i]: the placed root object of a prefab scope i.
  ReferenceResolver(const SceneDescription& description, const std::vector<std::unique_ptr<GameObject>>& roots,
                    const std::vector<GameObject*>& scopeTops)
      : description_(description), roots_(roots), scopeTops_(scopeTops) {}

  // The object (or, with "#Type", the component) path names; nullptr with why set otherwise.
  Object* Resolve(const ReferencePath& path, GameObject& holder, int scope, std::string& why) const;

  // The object's path as its file sees it, for messages: from top (top's own name first), or
  // from its root when top is null.
  static std::string PathFromTop(const GameObject& object, const GameObject* top);

 private:
  GameObject* Walk(const ReferencePath& path, GameObject& holder, int scope, std::string& why) const;

  const SceneDescription& description_;
  const std::vector<std::unique_ptr<GameObject>>& roots_;
  const std::vector<GameObject*>& scopeTops_;
};

}  // namespace engine
