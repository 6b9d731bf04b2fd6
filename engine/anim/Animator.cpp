/*
 * Runs a controller's state machine and shows the result on the object's parts. Setup is lazy: the
 * first Step loads what is needed, resolves clips, binds parts and enters the entry state, while
 * parameter calls may load the controller earlier. Each later Step advances time, fires events,
 * takes at most one transition and writes the pose. values_ runs parallel to the controller's
 * parameters and stateClips_ to its states, so state_ indexes both states and clips. Setters clear
 * started_, which makes the next Step set up again.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationEventTimes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/data/Operations.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Animator::Reflect(Reflector& r) {
  r.Field("controller", controllerPath_);
  r.Field("clips", clipsPath_);
}

void Animator::OnEnable() { Engine::current().Get<AnimationSystem>().Register(*this); }

void Animator::OnDisable() {
  // Does nothing when there is no AnimationSystem to leave.
  if (auto* system = Engine::current().Find<AnimationSystem>()) system->Unregister(*this);
}

// ---- Setting up

void Animator::SetControllerPath(std::string resourcePath) {
  controllerPath_ = std::move(resourcePath);
  controller_.reset();
  // Allows one load attempt for the new path.
  controllerTried_ = false;
  state_ = -1;
  started_ = false;
}

void Animator::SetClipsPath(std::string resourcePath) {
  clipsPath_ = std::move(resourcePath);
  clips_.reset();
  // state_ and time_ are kept, so the same state goes on from the same moment with the new clips.
  started_ = false;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controllerPath_.clear();
  controller_ = std::move(controller);
  // Stops EnsureController from loading by path, also when the controller given is null.
  controllerTried_ = true;
  // Forces a refill from the defaults even if the new controller has equally many parameters.
  values_.clear();
  state_ = -1;
  started_ = false;
  EnsureController();
}

void Animator::SetClips(std::shared_ptr<const AnimationClipSet> clips) {
  clipsPath_.clear();
  clips_ = std::move(clips);
  started_ = false;
}

// Tries the path once and remembers the attempt, so a failed load is not repeated every frame. On
// success values_ has one entry per parameter, which later indexing relies on.
bool Animator::EnsureController() const {
  if (!controller_ && !controllerTried_ && !controllerPath_.empty())
    controller_ = Engine::current().Get<AnimationSystem>().LoadController(controllerPath_);
  controllerTried_ = true;
  if (!controller_) return false;
  if (values_.size() != controller_->parameters.size()) {
    values_.clear();
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  }
  return true;
}

bool Animator::EnsureStarted() {
  if (started_) return true;
  if (!EnsureController()) {
    WarnOnce("controller", "has no controller and plays nothing");
    return false;
  }
  // Must come before Bind, since it rebuilds the list of parts that Bind attaches to objects.
  ResolveClips();
  parts_.Bind(gameObject());
  for (const std::string& name : parts_.unboundNames())
    WarnOnce("part:" + name, "finds no part named '" + name + "' on its object or below it");
  // A state still in range is kept, as after a change of clips.
  if (state_ < 0 || state_ >= int(controller_->states.size())) Enter(controller_->entry);
  started_ = true;
  // Shows the state at once, even if this Step has a dt of 0 and goes no further.
  ShowPose();
  return true;
}

// Each state's clip comes from the animator's own source, then the controller's.
void Animator::ResolveClips() {
  AnimationSystem& system = Engine::current().Get<AnimationSystem>();
  if (!clips_ && !clipsPath_.empty()) clips_ = system.LoadClips(clipsPath_);
  std::shared_ptr<const AnimationClipSet> sources[] = {
      clips_, controller_->ownClips, controller_->clipsPath.empty() ? nullptr : system.LoadClips(controller_->clipsPath)};
  // Rebuilt together with stateClips_, whose channelParts are indices into this very list.
  parts_ = AnimatedParts();
  stateClips_.clear();
  for (const AnimatorState& state : controller_->states) {
    StateClip entry;
    for (const auto& source : sources)
      if (!entry.clip && source && !state.clip.empty()) entry.clip = source->Find(state.clip);
    if (entry.clip)
      entry.channelParts = parts_.AddClip(*entry.clip);
    else if (!state.clip.empty())
      WarnOnce("clip:" + state.clip, "has no clip '" + state.clip + "' for its state '" + state.name + "'");
    // Added even without a clip, to keep stateClips_ in line with the controller's states.
    stateClips_.push_back(std::move(entry));
  }
}

void Animator::Rebind() {
  // Before the start there is nothing to do, as EnsureStarted binds anyway.
  if (started_) parts_.Bind(gameObject());
}

// ---- Parameters

int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* use) const {
  // Returns an index valid for values_, or -1 after a warning, which callers treat as "do nothing"
  // or false.
  if (!EnsureController()) {
    WarnOnce("controller", "has no controller; its parameters do nothing");
    return -1;
  }
  int index = controller_->FindParameter(name);
  std::string key(name);
  if (index < 0) {
    WarnOnce("parameter:" + key, "has no parameter '" + key + "'");
    return -1;
  }
  if (controller_->parameters[index].type != type) {
    WarnOnce("type:" + key, std::string("cannot ") + use + " '" + key + "': it is a " +
                                (type == AnimatorParameterType::Bool ? "trigger" : "bool"));
    return -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) values_[i] = value;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[i];
}

void Animator::SetTrigger(std::string_view name) {
  // Stays set until a transition uses it up or ResetTrigger clears it.
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values_[i] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i] = false;
}

// ---- Playing

const std::string& Animator::currentStateName() const {
  // Static, so the returned reference stays valid.
  static const std::string none;
  return controller_ && state_ >= 0 ? controller_->states[state_].name : none;
}

double Animator::ClipLength() const {
  const auto& clip = stateClips_[state_].clip;
  return clip ? clip->duration() : 0.0;
}

double Animator::normalizedTime() const {
  if (!started_ || state_ < 0) return 0;
  double length = ClipLength();
  // Keeps counting over loops: time 5 in a clip of length 2 gives 2.5, halfway through the third
  // pass.
  if (length > 0) return time_ / length;
  return time_ > 0 ? 1.0 : 0.0;  // a state without a clip has played through once it has run
}

float Animator::ClipTime() const {
  double length = ClipLength();
  if (length <= 0) return 0;
  bool loop = controller_->states[state_].loop;
  // For time 5 and length 2, a loop samples at 1 and a single play holds at 2.
  return float(loop ? std::fmod(time_, length) : std::min(time_, length));
}

void Animator::Step(float dt) {
  if (!EnsureStarted()) return;
  if (parts_.LostAPart()) parts_.Bind(gameObject());
  if (dt <= 0) return;
  // An event may switch the animator off or give it another controller; this step ends then.
  std::shared_ptr<const AnimatorController> playing = controller_;
  Advance(dt);
  // started_ is false if an event changed the clips; stateClips_ is then out of date.
  if (!isActiveAndEnabled() || controller_ != playing || !started_) return;
  // Comes after Advance so exit times see this step's time, and before ShowPose so a new state
  // shows in the same frame.
  TryTransitions();
  ShowPose();
}

void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  justEntered_ = true;
}

void Animator::Advance(double dt) {
  double from = time_;
  time_ += dt * controller_->states[state_].speed;
  // The fade runs on dt alone, unaffected by the state's speed.
  if (fadeDuration_ > 0) fadeElapsed_ += float(dt);
  bool includeFrom = justEntered_;
  justEntered_ = false;
  FireEvents(from, time_, includeFrom);
}

void Animator::FireEvents(double from, double to, bool includeFrom) {
  const AnimatorState& state = controller_->states[state_];
  if (state.events.empty()) return;
  // Keeps state and the event pointers valid if a called function replaces the controller.
  std::shared_ptr<const AnimatorController> playing = controller_;
  for (const AnimationEvent* event : AnimationEventTimes::Due(state.events, from, to, includeFrom, ClipLength(), state.loop)) {
    if (CallOnEnabledComponents(gameObject(), event->function) == 0)
      WarnOnce("event:" + event->function, "calls '" + event->function + "', which no enabled component of its object offers");
    if (!isActiveAndEnabled() || controller_ != playing) return;
  }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
  // Measured in passes: 0.9 on a clip of length 2 is reached at 1.8 seconds, and stays reached in
  // later loops.
  if (transition.exitTime && normalizedTime() < *transition.exitTime) return false;
  for (const AnimatorCondition& c : transition.conditions) {
    bool isTrigger = controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger;
    bool value = values_[c.parameter];
    // All conditions must hold, and an empty list does. A trigger only has to be set; its equals
    // is ignored.
    if (isTrigger ? !value : value != c.equals) return false;
  }
  return true;
}

bool Animator::TryTransitions() {
  for (bool fromAny : {true, false}) {
    for (const AnimatorTransition& t : controller_->transitions) {
      // Any-state transitions go first, in list order. One leading to the current state is left
      // out, or it would restart that state every step while its conditions hold.
      bool applies = fromAny ? t.from == AnimatorTransition::kAnyState && t.to != state_ : t.from == state_;
      if (!applies || !Holds(t)) continue;
      // Only the transition taken uses up its triggers; those of rejected ones stay set.
      for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = false;
      // Captures what is on show, even halfway through another fade, so an interrupted fade goes
      // on without a jump.
      parts_.Current(fadeFrom_);
      fadeDuration_ = t.duration;
      fadeElapsed_ = 0;
      Enter(t.to);
      return true;
    }
  }
  return false;
}

void Animator::ShowPose() {
  const StateClip& playing = stateClips_[state_];
  if (playing.clip)
    parts_.Sample(*playing.clip, playing.channelParts, ClipTime(), pose_);
  else
    parts_.RestPose(pose_);
  if (fadeDuration_ > 0) {
    // 0.1 of a 0.4 second fade gives 0.25. Just after a transition it is 0, so the old pose still
    // shows.
    float weight = fadeElapsed_ / fadeDuration_;
    if (weight >= 1)
      fadeDuration_ = 0;
    else
      AnimatedParts::Blend(fadeFrom_, pose_, weight);
  }
  parts_.Apply(pose_);
}

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
  // Keys carry a prefix for the kind of problem, so a part and a clip of the same name each get
  // their own warning.
  if (!warned_.insert(key).second) return;
  log::Warn("animation: the animator on '{}' {}", gameObject().name, message);
}

}  // namespace engine
