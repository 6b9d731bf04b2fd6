#pragma once
// A piece of behaviour attached to a game object. The engine calls, in this order: Awake when the
// component is created (for an inactive object: when it is first activated), OnEnable, Start once
// before the component's first frame, then FixedUpdate every physics step, Update every frame,
// LateUpdate after every frame, OnDisable, and OnDestroy. Fields and bindable operations are
// listed in Reflect so scene files, copies and buttons can reach them by name.
#include <functional>
#include <string>

#include "engine/scene/Coroutine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflector.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class ComponentType;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  // Whether the engine calls this component's per-frame methods; OnEnable/OnDisable follow it.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual void Reflect(Reflector& r) { (void)r; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics: another collider entered or left one of this object's triggers (or this object's
  // trigger entered another). Delivered after the physics step.
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
  // A tap (press and release) on this object's collider that no UI covered.
  virtual void OnTap() {}

  // Runs the coroutine at once up to its first wait, then resumes it from the engine's loop.
  // It stops when this component is destroyed or its object deactivated.
  CoroutineId StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();
  // Calls fn once after the given scaled (or unscaled) seconds, owned like a coroutine.
  void CallAfter(float seconds, std::function<void()> fn);
  void CallAfterRealtime(float seconds, std::function<void()> fn);

 private:
  friend class GameObject;
  friend class Engine;
  friend class ComponentType;
  // Brings the callbacks in line with the object's state: Awake once the object is live and
  // active, then OnEnable or OnDisable as running should change.
  void Refresh();
  // OnDisable (when running) and OnDestroy (when awoken), then the lifeline is cut.
  void End();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool running_ = false;  // OnEnable has been delivered and OnDisable not yet
  bool started_ = false;
  bool ended_ = false;
  int slot_ = -1;  // index in the engine's list of running components
  mutable const ComponentType* type_ = nullptr;  // its concrete class, once looked up
};

}  // namespace engine
