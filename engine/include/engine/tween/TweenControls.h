#pragma once
// What Tween and Sequence handles have in common: the settings, playback control and state of
// the tween they name. Every setter returns the handle, so settings chain:
//   tween::Scale(t, 1.2f, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
// A handle is a small value; copies name the same tween. On a dead handle (empty, killed, or
// finished and auto-killed) every call does nothing and every query reads as stopped.
//
// Settings may change at any time; delay and relative count only until the tween first moves.
// Times are seconds of scaled game time unless SetIgnoreTimeScale is on.
#include <functional>
#include <string>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenKey.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {

template <class Self>
class TweenControls {
 public:
  // Default: kDefaultEase (OutQuad). Ignored by sequences, whose own timeline is linear.
  Self& SetEase(Ease ease) {
    return Change([&](TweenState& s) { s.settings.ease = ease; });
  }
  // How many times it plays: count ≥ 1, or any negative count for forever; 0 counts as 1. Inside
  // a sequence an endless tween plays once.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Change([&](TweenState& s) {
      s.settings.loops = count == 0 ? 1 : count;
      s.settings.loopType = type;
    });
  }
  // Seconds to wait before the first loop (not repeated between loops). Negative counts as 0.
  // Ignored once the tween has started moving.
  Self& SetDelay(float seconds) {
    return Change([&](TweenState& s) {
      if (!s.hasStarted()) s.settings.delay = seconds > 0 ? seconds : 0;
    });
  }
  // The end value is a change added to the start value ("by" instead of "to").
  Self& SetRelative(bool relative = true) {
    return Change([&](TweenState& s) { s.settings.relative = relative; });
  }
  // On (the default) a finished tween is removed and its handle dies. Off, it stays at its end,
  // complete, until Restart, Rewind, Play or Kill.
  Self& SetAutoKill(bool autoKill) {
    return Change([&](TweenState& s) { s.settings.autoKill = autoKill; });
  }
  // Runs on unscaled time: it keeps moving while the time scale is 0 (overlays of a paused game).
  Self& SetIgnoreTimeScale(bool ignore = true) {
    return Change([&](TweenState& s) { s.settings.ignoreTimeScale = ignore; });
  }
  // A name for KillById; several tweens may share one.
  Self& SetId(std::string id) {
    return Change([&](TweenState& s) { s.settings.id = std::move(id); });
  }
  // The tween stops, silently, when object is destroyed. Link the component whose state the
  // callbacks touch when that is not the tween's own target.
  Self& LinkTo(const Object& object) {
    return Change([&](TweenState& s) { s.Link(object); });
  }
  // Once, when the last loop ends (never for endless loops unless completed by hand). Not called
  // when the tween is killed or its target destroyed.
  Self& OnComplete(std::function<void()> callback) {
    return Change([&](TweenState& s) { s.settings.onComplete = std::move(callback); });
  }
  // After every step that moved the tween's values.
  Self& OnUpdate(std::function<void()> callback) {
    return Change([&](TweenState& s) { s.settings.onUpdate = std::move(callback); });
  }

  // Resumes a paused tween; a finished one that was kept plays again from its start.
  Self& Play() {
    return Change([](TweenState& s) { s.Play(); });
  }
  // Holds the tween where it is until Play.
  Self& Pause() {
    return Change([](TweenState& s) { s.Pause(); });
  }
  // Back to the start values (and the delay) and playing. The start values are those read when
  // the tween first moved; they are not read again.
  void Restart() {
    if (TweenState* s = state(); s && !s->RefuseWhileBusy("Restart")) s->Restart();
  }
  // Back to the start values and paused.
  void Rewind() {
    if (TweenState* s = state(); s && !s->RefuseWhileBusy("Rewind")) {
      s->Rewind();
      s->Pause();
    }
  }
  // Jumps to the end values and fires OnComplete; an endless tween ends with its current loop.
  void Complete() {
    if (TweenSystem* system = systemOf()) system->Complete(key_);
  }
  // Removes the tween where it stands, or at its end values (with OnComplete) when complete.
  void Kill(bool complete = false) {
    if (TweenSystem* system = systemOf()) system->Kill(key_, complete);
  }

  bool isAlive() const { return state() != nullptr; }
  // Alive, not paused and not finished (a tween waiting out its delay is playing).
  bool isPlaying() const {
    TweenState* s = state();
    return s && s->isPlaying();
  }
  bool isComplete() const {
    TweenState* s = state();
    return s && s->isComplete();
  }
  // Seconds played, the delay included; 0 on a dead handle.
  float elapsed() const {
    TweenState* s = state();
    return s ? static_cast<float>(s->position()) : 0.0f;
  }
  // Seconds of one loop (a sequence: its whole timeline); 0 on a dead handle.
  float duration() const {
    TweenState* s = state();
    return s ? static_cast<float>(s->loopDuration()) : 0.0f;
  }

  const TweenKey& key() const { return key_; }
  bool operator==(const TweenControls& other) const { return key_ == other.key_; }

 protected:
  TweenControls() = default;
  explicit TweenControls(TweenKey key) : key_(key) {}
  TweenState* state() const { return TweenSystem::Find(key_); }

 private:
  template <class Fn>
  Self& Change(Fn&& change) {
    if (TweenState* s = state()) change(*s);
    return static_cast<Self&>(*this);
  }
  TweenSystem* systemOf() const {
    return state() ? &TweenSystem::Instance() : nullptr;
  }

  TweenKey key_;
};

}  // namespace engine::tween
