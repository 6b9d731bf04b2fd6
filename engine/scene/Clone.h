#pragma once
// Deep copies of object trees, as GameObject::Instantiate makes them.
#include <memory>

namespace engine {

class GameObject;
class Component;

// A detached copy of original and its descendants. The root's name gets "(Clone)". Components are
// created through the registry and receive the fields their Reflect lists; a reference to an
// object or component inside the original tree is redirected to its copy.
std::unique_ptr<GameObject> CloneTree(const GameObject& original);

}  // namespace engine
