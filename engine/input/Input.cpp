/*
 * Turns queued raw input into the key, pad and pointer state of one frame. The Queue functions
 * just append; the state changes when OnPhase reaches the Input phase, which drops the previous
 * frame's presses and releases, lets a replayer append what is due, and hands the batch to Apply
 * in arrival order. Apply passes keys and pointers to the recorder, if there is one, and pointers
 * then go on to the listener.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {

std::string Input::Normal(std::string_view name) {
  std::string out(name);
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

void Input::QueuePointer(const PointerInput& input) { queue_.push_back({Queued::Kind::Pointer, input, {}, 0}); }

void Input::QueueKey(std::string_view name, bool down) {
  queue_.push_back({Queued::Kind::Button, {}, Normal(name), down ? 1.0f : 0.0f});
}

void Input::QueuePadButton(std::string_view name, bool down) {
  queue_.push_back({Queued::Kind::Button, {}, PadName(name), down ? 1.0f : 0.0f});
}

void Input::QueuePadAxis(std::string_view name, float value) {
  queue_.push_back({Queued::Kind::Axis, {}, Normal(name), std::clamp(value, -1.0f, 1.0f)});
}

void Input::QueueCancelPointers() { queue_.push_back({Queued::Kind::CancelPointers, {}, {}, 0}); }

float Input::GetPadAxis(std::string_view name) const {
  auto it = axes_.find(Normal(name));
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  pressed_.clear();
  released_.clear();
  // Must come before the swap below, so that replayed events act in this same frame, after the
  // live ones already queued.
  if (replayer_) replayer_->Feed(*this, Time::unscaledTime(), Engine::current().Get<Screen>().height());
  // A listener may queue more (a key binding pressing a button); those wait for the next frame.
  std::vector<Queued> batch;
  batch.swap(queue_);
  for (const Queued& q : batch) Apply(q);
  if (backButtonPressed()) Engine::current().Get<Application>().BackButtonPressed();
}

void Input::Apply(const Queued& q) {
  ++eventsApplied_;
  switch (q.kind) {
    case Queued::Kind::Button:
      // Pad buttons are neither recorded nor counted as keyboard use; the back key is recorded but
      // does not count either.
      if (!q.name.starts_with("pad:")) {
        keyboardUsed_ = keyboardUsed_ || q.name != kBackKey;
        if (recorder_) recorder_->Key(q.name, q.value > 0, Time::unscaledTime());
      }
      // A repeated down for a held name makes no second press, and an up for a name not held is
      // ignored. Down and up in one batch leave the name in both pressed_ and released_ though no
      // longer held, so a quick tap still shows.
      if (q.value > 0) {
        if (held_.insert(q.name).second) pressed_.insert(q.name);
      } else if (held_.erase(q.name)) {
        released_.insert(q.name);
      }
      break;
    case Queued::Kind::Axis:
      axes_[q.name] = q.value;
      break;
    case Queued::Kind::Pointer: ApplyPointer(q.pointer); break;
    case Queued::Kind::CancelPointers: {
      // Iterates over a copy, because ApplyPointer erases each pointer from pointersDown_ as it
      // goes up.
      const std::map<int, glm::vec2> down = pointersDown_;
      for (const auto& [id, at] : down) ApplyPointer({PointerPhase::Up, id, at, nullptr, true});
      break;
    }
  }
}

void Input::ApplyPointer(const PointerInput& pointer) {
  // A Move for a pointer that is not down is not tracked, so a hovering mouse gets no cancelling
  // Up later; it is still recorded and forwarded.
  if (pointer.phase == PointerPhase::Up) pointersDown_.erase(pointer.pointerId);
  else if (pointer.phase == PointerPhase::Down || pointersDown_.contains(pointer.pointerId))
    pointersDown_[pointer.pointerId] = pointer.position;
  if (recorder_) recorder_->Pointer(pointer, Time::unscaledTime(), Engine::current().Get<Screen>().height());
  if (listener_) listener_->OnPointerInput(pointer);
}

}  // namespace engine
