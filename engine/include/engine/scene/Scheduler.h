#pragma once
// Owns the coroutines and delayed calls of components and steps them once per frame. An entry
// whose component is gone, or was stopped, is dropped without being resumed again.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

class Scheduler {
 public:
  // Runs routine to its first wait; keeps it when it has not finished. Returns its id (0 when it
  // finished at once).
  CoroutineId Start(Component& owner, Coroutine routine);
  void CallAfter(Component& owner, float seconds, bool realtime, std::function<void()> fn);
  void Stop(CoroutineId id);
  void StopAll(const Component& owner);

  // Resumes every routine whose wait is over and runs every call that is due, in start order.
  void Tick();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    CoroutineId id = 0;
    AnyRef owner;
    const Component* ownerKey = nullptr;
    Coroutine routine;
    std::function<void()> call;
    double due = 0;
    bool realtime = false;
    bool dead = false;
  };
  std::vector<std::unique_ptr<Entry>> entries_;
  CoroutineId nextId_ = 1;
};

}  // namespace engine
