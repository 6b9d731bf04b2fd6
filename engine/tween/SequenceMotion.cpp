/*
 * Plays a sorted list of entries by moving one playhead, time_, over them. Apply first deals with
 * a change of loop, then MoveTo goes forwards or backwards from time_ and seeks the tweens to
 * their own local times. Callbacks can kill the sequence in the middle of a move, so the moves
 * check owner_ and stop early; SetOwner must come before the first Apply.
 */
#include "engine/tween/SequenceMotion.h"

#include <algorithm>

#include "engine/tween/TweenState.h"

namespace engine::tween {
namespace {
// The playhead of a loop that has not been stepped yet: a callback at 0 is still ahead of it.
constexpr double kBeforeStart = -1;
}  // namespace

SequenceMotion::SequenceMotion() : time_(kBeforeStart) {}

SequenceMotion::~SequenceMotion() = default;

// The tween's delay and loops count: 3 s in total placed at 1 lengthens a 2 s sequence to 4 s.
// lastStart_ moves only here, so a Join after a callback still lines up with the last tween.
void SequenceMotion::Add(std::unique_ptr<TweenState> tween, double atSeconds) {
  atSeconds = std::max(0.0, atSeconds);
  duration_ = std::max(duration_, atSeconds + tween->totalDuration());
  lastStart_ = atSeconds;
  // From here on the child reports itself killed or busy whenever the sequence is.
  if (owner_) tween->AttachTo(*owner_);
  Insert({atSeconds, std::move(tween), nullptr});
}

void SequenceMotion::AddCallback(std::function<void()> callback, double atSeconds) {
  atSeconds = std::max(0.0, atSeconds);
  duration_ = std::max(duration_, atSeconds);
  Insert({atSeconds, nullptr, std::move(callback)});
}

void SequenceMotion::Insert(Entry entry) {
  auto after = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                [](double at, const Entry& e) { return at < e.at; });
  entries_.insert(after, std::move(entry));
}

bool SequenceMotion::isAlive() const {
  return std::all_of(entries_.begin(), entries_.end(),
                     [](const Entry& e) { return !e.tween || e.tween->isTargetAlive(); });
}

bool SequenceMotion::RefersTo(const Object& target) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.tween && e.tween->RefersTo(target); });
}

void SequenceMotion::Apply(const LoopPoint& point) {
  if (point.loop != loop_) StartLoop(point.loop, point.loopType);
  if (!owner_->isKilled()) MoveTo(point.time);
}

void SequenceMotion::StartLoop(int loop, LoopType type) {
  auto forwards = [type](int n) { return type != LoopType::Yoyo || n % 2 == 0; };
  // Finish the loop that was playing, then stand at the end the new loop starts from. A long
  // frame may skip whole loops; only the result of the last one matters then.
  MoveTo(forwards(loop_) ? duration_ : 0);
  if (owner_->isKilled()) return;
  if (forwards(loop)) {
    Rewind();
  } else if (!forwards(loop_)) {
    MoveTo(duration_);
  }
  loop_ = loop;
}

// Goes from last to first so that, when several tweens move the same target, the earliest one
// writes last and its start values remain.
void SequenceMotion::Rewind() {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->tween) it->tween->Rewind();
  time_ = kBeforeStart;
  loop_ = 0;
}

void SequenceMotion::MoveTo(double time) {
  if (time >= time_) {
    MoveForwards(time);
  } else {
    MoveBackwards(time);
  }
  if (!owner_->isKilled()) time_ = time;
}

void SequenceMotion::MoveForwards(double time) {
  for (Entry& entry : entries_) {
    if (entry.at > time) break;
    if (entry.callback) {
      // A step from 0.4 to 0.6 fires a callback at 0.6; the next step begins at 0.6 and does not
      // fire it again.
      if (entry.at > time_) {
        auto call = entry.callback;
        call();
      }
    } else {
      SeekEntry(entry, time);
    }
    if (owner_->isKilled()) return;
  }
}

void SequenceMotion::MoveBackwards(double time) {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (!it->tween || !it->tween->hasStarted()) continue;
    SeekEntry(*it, time);
    if (owner_->isKilled()) return;
  }
}

// A tween at 1 lasting 2 s is sought to 2 for any time from 3 on, and Seek returns early when that
// position is unchanged, so a finished tween stops writing to its target. Finish's result is
// dropped because the timeline keeps its tweens for later loops.
void SequenceMotion::SeekEntry(Entry& entry, double time) {
  TweenState& tween = *entry.tween;
  double local = std::clamp(time - entry.at, 0.0, tween.totalDuration());
  if (tween.Seek(local) && !tween.isKilled()) tween.Finish();
}

}  // namespace engine::tween
