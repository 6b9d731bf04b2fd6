/*
 * Fills a sequence's timeline before it starts. Each call asks openTimeline for the SequenceMotion
 * and does nothing without one. Append, Join and Insert meet in Place, which takes the tween out
 * of the TweenSystem and gives the timeline ownership of it.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/tween/SequenceMotion.h"

namespace engine::tween {

Sequence& Sequence::Append(const Tween& tween) { return Place(tween, Where::End, 0); }

Sequence& Sequence::Join(const Tween& tween) { return Place(tween, Where::WithLast, 0); }

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  return Place(tween, Where::At, atSeconds);
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceMotion* timeline = openTimeline("AppendInterval")) timeline->Extend(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceMotion* timeline = openTimeline("AppendCallback"))
    timeline->AddCallback(std::move(callback), timeline->duration());
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (SequenceMotion* timeline = openTimeline("InsertCallback"))
    timeline->AddCallback(std::move(callback), atSeconds);
  return *this;
}

Sequence& Sequence::Place(const Tween& tween, Where where, double atSeconds) {
  SequenceMotion* timeline = openTimeline("placing a tween");
  if (!timeline) return *this;
  if (tween.key() == key()) {
    log::Warn("tween: a sequence cannot hold itself");
    return *this;
  }
  // Comes after the checks because Release ends the tween's handle; a sequence that released
  // itself would end up owned by its own timeline.
  std::unique_ptr<TweenState> child = TweenSystem::Instance().Release(tween.key());
  if (!child) {
    log::Warn("tween: only a live tween that has not started can join a sequence");
    return *this;
  }
  // An endless tween has an infinite total duration, which would make the sequence's duration
  // infinite too.
  if (child->settings.loops < 0) {
    log::Warn("tween: an endless tween plays once inside a sequence");
    child->settings.loops = 1;
  }
  // With 1 s placed at 0 and 2 s placed at 1, End gives 3 and WithLast gives 1.
  double at = where == Where::End ? timeline->duration() : where == Where::WithLast ? timeline->lastStart() : atSeconds;
  timeline->Add(std::move(child), at);
  return *this;
}

// A sequence waiting out its delay has not started, so entries can still be added then. A dead
// handle gives nullptr without a warning.
SequenceMotion* Sequence::openTimeline(const char* what) const {
  TweenState* s = state();
  if (!s) return nullptr;
  if (s->hasStarted()) {
    log::Warn("tween: {} on a sequence that has started is ignored", what);
    return nullptr;
  }
  return s->sequence();
}

}  // namespace engine::tween
