#pragma once
// What a tween animates over one loop: a property of an object, a rotation, or a timeline of
// other tweens. The tween's playhead (TweenState) owns the motion and tells it where in the loop
// it stands; the motion never reads the clock itself.
#include "engine/tween/LoopType.h"

namespace engine {
class Object;
}

namespace engine::tween {

class SequenceMotion;

// One moment of one loop, as the playhead hands it to its motion.
struct LoopPoint {
  double time = 0;  // seconds into the loop, already turned around on a yoyo's way back
  float eased = 0;  // time / duration through the tween's easing curve
  int loop = 0;     // loops finished before this one
  LoopType loopType = LoopType::Restart;
};

class Motion {
 public:
  virtual ~Motion() = default;

  // Seconds of one loop.
  virtual double duration() const = 0;
  // Whether every object the motion touches still exists; it touches none once one is gone.
  virtual bool isAlive() const = 0;
  virtual bool RefersTo(const Object& target) const = 0;
  // Reads the start values from the target, once, when the tween first moves. A relative
  // motion's end is then start + the given change.
  virtual void Begin(bool relative) = 0;
  virtual void Apply(const LoopPoint& point) = 0;
  // Puts the start values back, without callbacks. Only called after Begin.
  virtual void Rewind() { Apply(LoopPoint{}); }
  virtual SequenceMotion* asSequence() { return nullptr; }
};

}  // namespace engine::tween
