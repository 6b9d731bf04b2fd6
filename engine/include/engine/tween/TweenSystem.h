#pragma once
// Keeps every running tween and sequence and steps them once per frame, in Phase::Tweens (after
// Update, coroutines and delayed calls; before LateUpdate), in the order they were created. A
// tween counts its time from the moment it is created or played, so one made during a frame's
// Update first moves in the next frame, together with a delayed call of the same length.
//
// Tweens are reached by TweenKey (index + generation) through Tween and Sequence handles; a
// removed tween's key finds nothing. A removed tween is freed only after the step, so a callback
// may kill any tween, itself included. Tweens created by a callback during the step first move in
// the next frame.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Subsystem.h"
#include "engine/tween/TweenKey.h"

namespace engine {
class Object;
}

namespace engine::tween {

class Motion;
class TweenState;

class TweenSystem final : public Subsystem {
 public:
  TweenSystem();
  ~TweenSystem() override;

  // The current engine's tween system, created on first use.
  static TweenSystem& Instance();
  // The tween a key names, or nullptr (empty key, removed tween, no engine, another engine's key).
  static TweenState* Find(const TweenKey& key);

  void OnPhase(Phase phase) override;

  // Starts a tween that plays at once.
  TweenKey Add(std::unique_ptr<Motion> motion);
  // Takes a tween out of the system so that a sequence can own it; nullptr when it has moved
  // already (it may not have started). Its key finds nothing afterwards.
  std::unique_ptr<TweenState> Release(const TweenKey& key);
  // Removes a tween, after jumping it to its end (OnComplete fires) when complete is true.
  void Kill(const TweenKey& key, bool complete = false);
  // Jumps a tween to its end; removes it when it auto-kills.
  void Complete(const TweenKey& key);

  // Every tween that moves target, is linked to it, or is a sequence holding such a tween.
  // Returns how many were removed.
  int KillTweensOf(const Object& target, bool complete = false);
  int KillById(std::string_view id, bool complete = false);
  int KillAll(bool complete = false);

  // Tweens and sequences alive (paused and kept finished ones included; not those in sequences).
  int count() const;

 private:
  struct Slot {
    std::uint32_t generation = 1;
    std::unique_ptr<TweenState> state;
  };
  TweenState* Get(const TweenKey& key) const;
  void Remove(std::uint32_t index);
  template <class Match>
  int KillWhere(Match match, bool complete);
  void FreeRemoved();

  std::uint32_t serial_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  // Removed tweens wait here until the step is over, so that a running callback keeps its tween.
  std::vector<std::unique_ptr<TweenState>> removed_;
  std::vector<std::uint32_t> removedSlots_;
};

}  // namespace engine::tween
