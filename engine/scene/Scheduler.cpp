/*
 * Steps coroutines and delayed calls from one list, in the order they were added. Start runs a
 * routine once before storing it, Stop and StopAll only mark entries dead, and Tick runs the rest
 * and removes the marked ones at its end.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {
// Subtracted from the due time, so a clock that rounding leaves just short of it still fires the
// call in that frame.
constexpr double kDueSlack = 1e-6;
}

CoroutineId Scheduler::Start(Component& owner, Coroutine routine) {
  if (routine.Step()) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner.Reset(&owner);
  entry->ownerKey = &owner;
  entry->routine = std::move(routine);
  CoroutineId id = entry->id;
  entries_.push_back(std::move(entry));
  return id;
}

void Scheduler::CallAfter(Component& owner, float seconds, bool realtime, std::function<void()> fn) {
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner.Reset(&owner);
  entry->ownerKey = &owner;
  entry->call = std::move(fn);
  entry->realtime = realtime;
  entry->due = (realtime ? Time::unscaledTime() : Time::time()) + seconds - kDueSlack;
  entries_.push_back(std::move(entry));
}

void Scheduler::Stop(CoroutineId id) {
  for (auto& e : entries_)
    if (e->id == id) e->dead = true;
}

void Scheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->ownerKey == &owner) e->dead = true;
}

void Scheduler::Tick() {
  // Entries added during the loop wait for the next Tick; each lives on the heap, so e survives
  // the vector growing.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.dead) continue;
    if (!e.owner.getObject()) {
      e.dead = true;
      continue;
    }
    if (e.call) {
      double now = e.realtime ? Time::unscaledTime() : Time::time();
      if (now < e.due) continue;
      e.dead = true;
      auto call = std::move(e.call);
      call();
    } else if (e.routine.Step()) {
      e.dead = true;
    }
  }
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

}  // namespace engine
