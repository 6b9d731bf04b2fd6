#pragma once
// A handle to a sequence: a timeline of tweens, waits and callbacks that plays as one tween, with
// the same settings and controls (loops, delay, pause, kill, OnComplete...). Made by NewSequence:
//   auto seq = tween::NewSequence();
//   seq.Append(tween::Scale(t, 1.2f, 0.2f)).AppendInterval(0.5f).AppendCallback([] { ... });
//
// Placing a tween hands it to the sequence: its own handle reads as dead from then on, and its
// settings (ease, loops, delay, callbacks) must be made before. Only tweens that have not moved
// yet can be placed (create and place them in the same frame), and only while the sequence itself
// has not started; anything else logs a warning and changes nothing.
//
// Each placed tween starts from what its target shows when the playhead reaches it. Callbacks
// fire when the playhead passes them playing forwards (on every forward loop), not on a yoyo's
// way back. The whole sequence stops, silently, as soon as the target of any tween in it is gone.
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenControls.h"

namespace engine::tween {

class SequenceMotion;

class Sequence final : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenKey key) : TweenControls(key) {}
  // A plain handle to this sequence: to keep in a Tween field, or to place in another sequence.
  operator Tween() const { return Tween(key()); }

  // After everything placed so far.
  Sequence& Append(const Tween& tween);
  // At the start of the tween placed last, so that the two run together.
  Sequence& Join(const Tween& tween);
  // At atSeconds from the start of the sequence (negative counts as 0).
  Sequence& Insert(float atSeconds, const Tween& tween);
  // A wait of seconds after everything placed so far (negative counts as 0).
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  enum class Where { End, WithLast, At };
  Sequence& Place(const Tween& tween, Where where, double atSeconds);
  // The timeline while entries may still be added, else nullptr (with a warning).
  SequenceMotion* openTimeline(const char* what) const;
};

}  // namespace engine::tween
