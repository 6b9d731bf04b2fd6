/*
 * Owns the tweens in numbered slots and steps them once per frame in the Tweens phase. A key finds
 * its tween only while serial, index and generation all match, and taking a tween out of its slot
 * raises the generation, so old handles go dead at once. Removal has two stages: Remove parks the
 * state in removed_, and FreeRemoved destroys it after the step, because the kill may come from a
 * callback running inside that very state.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {
namespace {
// Each system gets its own serial, so keys of an engine that is gone match nothing in a new one.
std::uint32_t nextSerial = 1;
}  // namespace

TweenSystem::TweenSystem() : serial_(nextSerial++) {}

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Instance() { return Engine::current().Get<TweenSystem>(); }

// An empty key, or one used when no engine exists, returns before Engine::current() is called.
TweenState* TweenSystem::Find(const TweenKey& key) {
  if (key.system == 0 || !Engine::exists()) return nullptr;
  TweenSystem* system = Engine::current().Find<TweenSystem>();
  return system ? system->Get(key) : nullptr;
}

TweenState* TweenSystem::Get(const TweenKey& key) const {
  if (key.system != serial_ || key.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[key.index];
  return slot.generation == key.generation ? slot.state.get() : nullptr;
}

void TweenSystem::OnPhase(Phase phase) {
  if (phase != Phase::Tweens) return;
  double scaledNow = Time::time();
  double unscaledNow = Time::unscaledTime();
  // Slots taken during the step lie past count: freed slots are only reused after the step.
  size_t count = slots_.size();
  // Goes by index and looks the slot up again after Step, since a callback may add tweens and
  // reallocate slots_.
  for (size_t i = 0; i < count; ++i) {
    TweenState* state = slots_[i].state.get();
    if (!state) continue;
    bool done = state->Step(scaledNow, unscaledNow);
    // Remove dereferences the slot's state, so the slot must still hold the tween that was
    // stepped.
    if (done && slots_[i].state.get() == state) Remove(static_cast<std::uint32_t>(i));
  }
  FreeRemoved();
}

TweenKey TweenSystem::Add(std::unique_ptr<Motion> motion) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].state = std::make_unique<TweenState>(std::move(motion));
  return {serial_, index, slots_[index].generation};
}

// The state is not marked killed, since it lives on inside a sequence. Its slot waits in
// removedSlots_ and is not reused before the next FreeRemoved.
std::unique_ptr<TweenState> TweenSystem::Release(const TweenKey& key) {
  TweenState* state = Get(key);
  if (!state || state->hasStarted()) return nullptr;
  Slot& slot = slots_[key.index];
  ++slot.generation;
  removedSlots_.push_back(key.index);
  return std::move(slot.state);
}

// The tween is removed whatever Complete returns, even with auto-kill off or when OnComplete
// restarts it. From inside its own step the completion is refused with a warning, and the tween is
// removed where it stands.
void TweenSystem::Kill(const TweenKey& key, bool complete) {
  TweenState* state = Get(key);
  if (!state) return;
  if (complete && !state->RefuseWhileBusy("Kill(complete)")) state->Complete();
  // OnComplete may have removed it already.
  if (Get(key) == state) Remove(key.index);
}

void TweenSystem::Complete(const TweenKey& key) {
  TweenState* state = Get(key);
  if (!state || state->RefuseWhileBusy("Complete")) return;
  if (state->Complete() && Get(key) == state) Remove(key.index);
}

void TweenSystem::Remove(std::uint32_t index) {
  Slot& slot = slots_[index];
  ++slot.generation;
  slot.state->MarkKilled();
  removed_.push_back(std::move(slot.state));
  removedSlots_.push_back(index);
}

void TweenSystem::FreeRemoved() {
  // Moved out first: freeing a tween frees its callbacks, whose captures may kill more tweens.
  auto freed = std::move(removed_);
  removed_.clear();
  // Tweens killed by these destructors go into the emptied removed_ and wait for the next call.
  // Their slots are already vacant, so they can join the free list below.
  freed.clear();
  freeSlots_.insert(freeSlots_.end(), removedSlots_.begin(), removedSlots_.end());
  removedSlots_.clear();
}

// Keys are collected before anything is killed, because callbacks can grow slots_ or remove tweens
// during the loop. Tweens created by those callbacks are not in the list, and ones already gone
// are not counted.
template <class Match>
int TweenSystem::KillWhere(Match match, bool complete) {
  std::vector<TweenKey> keys;
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].state && match(*slots_[i].state)) keys.push_back({serial_, i, slots_[i].generation});
  // Completing one may run callbacks that kill others; each key is checked again.
  int killed = 0;
  for (const TweenKey& key : keys) {
    if (!Get(key)) continue;
    Kill(key, complete);
    ++killed;
  }
  return killed;
}

// A sequence refers to the targets of all its tweens, so one match ends the whole sequence.
int TweenSystem::KillTweensOf(const Object& target, bool complete) {
  return KillWhere([&](const TweenState& s) { return s.RefersTo(target); }, complete);
}

// Unnamed tweens have an empty id, so without the empty check an empty argument would kill all of
// them. Ids of tweens placed in a sequence are not searched.
int TweenSystem::KillById(std::string_view id, bool complete) {
  return KillWhere([&](const TweenState& s) { return !id.empty() && s.settings.id == id; }, complete);
}

int TweenSystem::KillAll(bool complete) {
  return KillWhere([](const TweenState&) { return true; }, complete);
}

// A sequence counts as one, whatever it holds. Finished tweens kept with auto-kill off count too.
int TweenSystem::count() const {
  int alive = 0;
  for (const Slot& slot : slots_)
    if (slot.state) ++alive;
  return alive;
}

}  // namespace engine::tween
