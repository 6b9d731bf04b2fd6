#pragma once
// The timeline of a sequence: tweens and callbacks placed at start times, played as one motion.
// Moving forwards, entries are reached in time order (callbacks fire as the playhead passes them);
// moving backwards (a yoyo's way back) tweens return in reverse order and callbacks stay silent.
// A tween that the playhead has not reached yet is left alone, so it starts from what its target
// shows when its turn comes, not from what it showed when the sequence began.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Motion.h"

namespace engine::tween {

class TweenState;

class SequenceMotion final : public Motion {
 public:
  SequenceMotion();
  ~SequenceMotion() override;

  void SetOwner(TweenState& owner) { owner_ = &owner; }

  // Places a tween at atSeconds; the sequence lasts at least until that tween ends.
  void Add(std::unique_ptr<TweenState> tween, double atSeconds);
  void AddCallback(std::function<void()> callback, double atSeconds);
  // Lengthens the sequence by seconds of nothing.
  void Extend(double seconds) { duration_ += seconds; }
  // Where the last placed tween starts (Join places the next one there too).
  double lastStart() const { return lastStart_; }

  double duration() const override { return duration_; }
  bool isAlive() const override;
  bool RefersTo(const Object& target) const override;
  void Begin(bool relative) override { (void)relative; }
  void Apply(const LoopPoint& point) override;
  void Rewind() override;
  SequenceMotion* asSequence() override { return this; }

 private:
  struct Entry {
    double at = 0;
    std::unique_ptr<TweenState> tween;  // either a tween
    std::function<void()> callback;     // or a callback
  };
  void Insert(Entry entry);
  void StartLoop(int loop, LoopType type);
  void MoveTo(double time);
  void MoveForwards(double time);
  void MoveBackwards(double time);
  void SeekEntry(Entry& entry, double time);

  TweenState* owner_ = nullptr;
  std::vector<Entry> entries_;  // by start time; equal times in the order they were placed
  double duration_ = 0;
  double lastStart_ = 0;
  double time_;    // the playhead within the loop; before 0 until the first step of a loop
  int loop_ = 0;   // the loop that time_ belongs to
};

}  // namespace engine::tween
