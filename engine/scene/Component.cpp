/*
 * Drives a component's life from its own enabled flag and the state of its owner. Refresh compares
 * what should be true now with what was last reported, then tells the Engine and calls the
 * matching handler; End closes that life for good. Coroutines and delayed calls are handed to the
 * Engine's scheduler with this component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyVersion.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  HierarchyChanged();
  Refresh();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !ended_;
}

void Component::Refresh() {
  if (ended_ || !owner_) return;
  bool awake = owner_->isLive() && owner_->activeInHierarchy();
  if (awake && !awoken_) {
    awoken_ = true;
    Awake();
    if (ended_) return;
  }
  // Awake may have disabled the component or deactivated its owner, so both are read again.
  // Setting running_ before the handlers run lets a nested Refresh see the new state.
  bool run = awake && enabled_ && owner_->activeInHierarchy() && owner_->isLive();
  if (run == running_) return;
  running_ = run;
  if (run) {
    Engine::current().ComponentStarted(*this);
    OnEnable();
  } else {
    Engine::current().ComponentStopped(*this);
    OnDisable();
  }
}

void Component::End() {
  if (ended_) return;
  // Set first, so that a handler calling End or Refresh again does nothing.
  ended_ = true;
  HierarchyChanged();
  if (running_) {
    running_ = false;
    Engine::current().ComponentStopped(*this);
    OnDisable();
  }
  if (awoken_) OnDestroy();
  // After the handlers, so coroutines started in OnDisable or OnDestroy are stopped too.
  StopAllCoroutines();
  CutLifeline();
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
  return Engine::current().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) { Engine::current().scheduler().Stop(id); }

void Component::StopAllCoroutines() {
  if (Engine::exists()) Engine::current().scheduler().StopAll(*this);
}

void Component::CallAfter(float seconds, std::function<void()> fn) {
  Engine::current().scheduler().CallAfter(*this, seconds, false, std::move(fn));
}

void Component::CallAfterRealtime(float seconds, std::function<void()> fn) {
  Engine::current().scheduler().CallAfter(*this, seconds, true, std::move(fn));
}

}  // namespace engine
