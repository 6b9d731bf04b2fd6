#pragma once
// One tween or sequence as the tween system keeps it: its settings, its playhead (delay, loops,
// position) and the motion it drives. Game code reaches it only through a Tween or Sequence
// handle; this is the engine side of those handles.
//
// The playhead runs over delay + duration × loops seconds. It reads the motion's start values the
// first time it passes the delay, so a tween starts from whatever its target shows at that
// moment, and it keeps those values for Restart and Rewind.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Motion.h"

namespace engine::tween {

struct TweenSettings {
  Ease ease = kDefaultEase;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  double delay = 0;
  bool relative = false;
  bool autoKill = true;
  bool ignoreTimeScale = false;
  std::string id;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
};

class TweenState {
 public:
  explicit TweenState(std::unique_ptr<Motion> motion);
  ~TweenState();
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  TweenSettings settings;

  // Lifetime: the tween stops when its motion's target or any linked object is gone.
  void Link(const Object& object) { links_.emplace_back(const_cast<Object*>(&object)); }
  bool isTargetAlive() const;
  bool RefersTo(const Object& target) const;

  double loopDuration() const;
  // delay + duration × loops; infinite for endless loops (a zero duration ignores loops).
  double totalDuration() const;
  double position() const { return position_; }
  bool hasStarted() const { return started_; }
  bool isComplete() const { return complete_; }
  bool isPaused() const { return paused_; }
  bool isPlaying() const { return !paused_ && !complete_ && !killed_; }

  // A tween stepped by the system. Step returns true when the tween is done for good (finished
  // with auto-kill, or its target is gone) and should be removed.
  bool Step(double scaledNow, double unscaledNow);
  void Play();
  void Pause() { paused_ = true; }
  void Restart();
  void Rewind();
  // Jumps to the end (for endless loops: the end of the current loop) and fires OnComplete.
  // Returns true when auto-kill should now remove the tween.
  bool Complete();
  // Counts time from now on: the next step moves the tween by the time since this call.
  void SyncClock();

  // Placement inside a sequence, and the sequence's way of driving it.
  void AttachTo(TweenState& parent) { parent_ = &parent; }
  bool hasParent() const { return parent_ != nullptr; }
  // Moves the playhead to position and applies it. Returns true when that reached the end now.
  bool Seek(double position);
  // Marks the tween complete and fires OnComplete. Returns true when auto-kill should remove it.
  bool Finish();

  void MarkKilled() { killed_ = true; }
  // Killed itself or inside a killed sequence: loops that run callbacks stop at once.
  bool isKilled() const { return killed_ || (parent_ && parent_->isKilled()); }
  SequenceMotion* sequence() { return motion_->asSequence(); }
  // True, with a warning, while the tween is inside its own step (an OnUpdate or a sequence's
  // callback): restarting or completing it then would tear that step apart.
  bool RefuseWhileBusy(const char* what) const;

 private:
  void MoveTo(double position);
  // Still inside the delay at that position.
  bool isWaiting(double position) const;
  LoopPoint PointAt(double position) const;
  // Inside its own (or its sequence's) Seek: restarting or completing now would tear the step.
  bool isBusy() const { return busy_ > 0 || (parent_ && parent_->isBusy()); }

  std::unique_ptr<Motion> motion_;
  std::vector<AnyRef> links_;
  TweenState* parent_ = nullptr;
  double position_ = 0;
  double scaledMark_ = 0;
  double unscaledMark_ = 0;
  int busy_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool paused_ = false;
  bool killed_ = false;
};

}  // namespace engine::tween
