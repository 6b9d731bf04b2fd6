/*
 * Turns elapsed time into a position, and the position into a loop number and eased fraction for
 * the motion. Step measures the time and calls Seek, which moves the playhead through MoveTo and
 * reports arrival at the end; the caller then calls Finish. A sequence skips Step and drives its
 * children with Seek and Finish directly. Callbacks run inside these calls, so killed_ and
 * complete_ are read again afterwards.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/tween/SequenceMotion.h"

namespace engine::tween {
namespace {
// Sums of frame times drift by a few ulps; a playhead this close to a mark has reached it.
constexpr double kSlack = 1e-6;
// Endless loops count past any realistic play time without overflowing the loop number.
constexpr double kMaxLoopNumber = 1e9;

void Fire(const std::function<void()>& callback) {
  // A copy, so the callback may replace itself through the handle while it runs.
  if (auto call = callback) call();
}

}  // namespace

TweenState::TweenState(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {
  if (SequenceMotion* timeline = motion_->asSequence()) timeline->SetOwner(*this);
  SyncClock();
}

TweenState::~TweenState() = default;

bool TweenState::isTargetAlive() const {
  for (const AnyRef& link : links_)
    if (!link.getObject()) return false;
  return motion_->isAlive();
}

bool TweenState::RefersTo(const Object& target) const {
  for (const AnyRef& link : links_)
    if (link.getObject() == &target) return true;
  return motion_->RefersTo(target);
}

double TweenState::loopDuration() const { return std::max(0.0, motion_->duration()); }

// A delay of 0.5, a duration of 2 and 3 loops give 6.5. The zero-duration test comes before the
// endless one, so an infinite total implies a loop longer than 0, and Complete can divide by it.
double TweenState::totalDuration() const {
  double delay = std::max(0.0, settings.delay);
  double loop = loopDuration();
  if (loop <= 0) return delay;
  if (settings.loops < 0) return std::numeric_limits<double>::infinity();
  return delay + loop * std::max(1, settings.loops);
}

void TweenState::SyncClock() {
  scaledMark_ = Time::time();
  unscaledMark_ = Time::unscaledTime();
}

bool TweenState::Step(double scaledNow, double unscaledNow) {
  double elapsed = settings.ignoreTimeScale ? unscaledNow - unscaledMark_ : scaledNow - scaledMark_;
  // Both marks advance even while the tween is paused or complete, so idle time does not build up,
  // and switching ignoreTimeScale later causes no jump.
  scaledMark_ = scaledNow;
  unscaledMark_ = unscaledNow;
  if (!isTargetAlive()) return true;
  if (!isPlaying()) return false;
  bool ended = Seek(position_ + std::max(0.0, elapsed));
  if (killed_) return false;  // a callback has removed it already
  return ended && Finish();
}

void TweenState::Play() {
  if (complete_) {
    Restart();
  } else if (paused_) {
    paused_ = false;
    SyncClock();
  }
}

void TweenState::Restart() {
  Rewind();
  paused_ = false;
  SyncClock();
}

// started_ stays set, so the next move skips Begin and reuses the start values already read. A
// tween that has not started has none to go back to.
void TweenState::Rewind() {
  position_ = 0;
  complete_ = false;
  if (started_) motion_->Rewind();
}

bool TweenState::Complete() {
  if (complete_ || killed_) return false;
  double end = totalDuration();
  if (!std::isfinite(end)) {
    double delay = std::max(0.0, settings.delay);
    double loop = loopDuration();
    end = delay + loop * (std::floor(std::max(0.0, position_ - delay) / loop) + 1);
  }
  ++busy_;
  MoveTo(end);
  --busy_;
  return !killed_ && Finish();
}

bool TweenState::Seek(double target) {
  double end = totalDuration();
  target = std::clamp(target, 0.0, end);
  // Snaps to the exact end: with an end of 2, a target of 1.9999995 becomes 2, so the last step is
  // not left to another frame.
  if (target >= end - kSlack) target = end;
  bool atEnd = std::isfinite(end) && target >= end;
  // The first call passes even at position 0, because Begin has yet to run.
  if (started_ && target == position_) return false;
  ++busy_;
  MoveTo(target);
  --busy_;
  // Leaving the end clears the flag, so a child in a looping sequence fires OnComplete again the
  // next time it arrives.
  if (!atEnd) {
    complete_ = false;
    return false;
  }
  return !complete_ && !isKilled();
}

// busy_ has dropped by now, so OnComplete may restart the tween. That clears complete_, and the
// result is then false, which keeps the tween from being removed.
bool TweenState::Finish() {
  complete_ = true;
  Fire(settings.onComplete);
  return !killed_ && complete_ && settings.autoKill;
}

bool TweenState::RefuseWhileBusy(const char* what) const {
  if (!isBusy()) return false;
  log::Warn("tween: {} from inside the tween's own step is ignored", what);
  return true;
}

void TweenState::MoveTo(double target) {
  double previous = position_;
  position_ = target;
  // A callback earlier in the same step may have destroyed the target, so this is checked again
  // before the motion touches it.
  if (!motion_->isAlive()) return;
  if (isWaiting(target)) {
    // Back into the delay (a restart, a sequence playing backwards): the start values, once.
    if (started_ && !isWaiting(previous)) motion_->Rewind();
    return;
  }
  if (!started_) {
    started_ = true;
    motion_->Begin(settings.relative);
  }
  motion_->Apply(PointAt(target));
  if (!isKilled()) Fire(settings.onUpdate);
}

bool TweenState::isWaiting(double target) const {
  return target < settings.delay - kSlack && target < totalDuration();
}

// With a delay of 1, a duration of 2 and a yoyo of 3 loops, a target of 4.5 is 3.5 into the loops:
// loop 1, 1.5 s in. That loop runs backwards, so point.time is 0.5 and the fraction 0.25.
LoopPoint TweenState::PointAt(double target) const {
  LoopPoint point;
  point.loopType = settings.loopType;
  double loop = loopDuration();
  double intoLoops = std::max(0.0, target - std::max(0.0, settings.delay));
  double time = loop;
  if (loop > 0) {
    double number = std::min(std::floor(intoLoops / loop), kMaxLoopNumber);
    time = intoLoops - number * loop;
    int loops = std::max(1, settings.loops);
    // At the very end the division gives one loop too many. In the same example a target of 7
    // gives loop 3 at time 0; this turns it into loop 2 at its full 2 s.
    if (settings.loops >= 0 && number >= loops) {
      number = loops - 1;
      time = loop;
    }
    point.loop = static_cast<int>(number);
  }
  bool backwards = settings.loopType == LoopType::Yoyo && point.loop % 2 == 1;
  point.time = backwards ? loop - time : time;
  // A zero-length loop counts as fully played, so such a tween jumps to its end.
  float fraction = loop > 0 ? static_cast<float>(point.time / loop) : 1.0f;
  point.eased = Evaluate(settings.ease, fraction);
  return point;
}

}  // namespace engine::tween
