#pragma once
// A service that lives across scene loads and of which every scene carries a copy: the first copy
// to wake is kept (it moves to the persistent scene and becomes `instance`); a later one, the
// copy that the next scene brings along, destroys its own object at the end of the frame.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// Call from Awake. Returns whether self is the kept instance.
template <class T>
bool KeepOneInstance(engine::Ref<T>& instance, T& self) {
  if (instance && instance.get() != &self) {
    engine::GameObject::Destroy(&self.gameObject());
    return false;
  }
  engine::GameObject::DontDestroyOnLoad(&self.gameObject());
  instance = &self;
  return true;
}

}  // namespace game
