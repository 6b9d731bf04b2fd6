#pragma once
// Plays a controller's states on the parts of its object's model. Parameters (bools and
// triggers) choose the state: after each step the first transition whose conditions hold is
// taken (those from any state first, then the current state's, in file order), at most one a
// step. A trigger stays set until a transition that needs it is taken. The new state starts at
// clip time 0 and cross-fades from the pose shown at the switch over the transition's duration.
// Events fire at their clip times, once per pass (on loops too, and when one step covers
// several event times), by calling the operation of that name on the object's components.
//
// Parts are found by name among the object and its descendants ("" is the object itself). When
// a part is destroyed (a model replaced under the object), the parts are looked up again at the
// next step; Rebind does it at once. The animator steps on scaled time: a time scale of 0 holds
// it, parameters set meanwhile take effect when time runs again.
//
// Misuse is forgiving: an unknown parameter name, a parameter of the other type, a missing clip
// or an event no component answers each warn once per animator and do nothing.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedParts.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
 public:
  // Scene fields: "controller", the resource path of the controller file ("Animators/hero");
  // "clips", the resource path of the model or clip file whose clips the states play (empty:
  // the controller's own source).
  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  void SetControllerPath(std::string resourcePath);
  void SetClipsPath(std::string resourcePath);
  // The same from code, for controllers and clips that are not files.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  void SetClips(std::shared_ptr<const AnimationClipSet> clips);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // false for unknown names
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // The state playing (during a cross-fade, the one faded into); "" without a controller.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view name) const { return currentStateName() == name; }
  // Seconds of clip time played in the current state, speed applied, loops not wrapped.
  double stateTime() const { return time_; }
  // stateTime in lengths of the state's clip (1 = played once through).
  double normalizedTime() const;
  bool isInTransition() const { return fadeDuration_ > 0; }

  void Rebind();
  // One step of dt seconds of scaled time; the AnimationSystem calls it after LateUpdate.
  void Step(float dt);

 private:
  bool EnsureController() const;
  bool EnsureStarted();
  void ResolveClips();
  void Enter(int state);
  void Advance(double dt);
  void FireEvents(double from, double to, bool includeFrom);
  bool TryTransitions();
  bool Holds(const AnimatorTransition& transition) const;
  void ShowPose();
  float ClipTime() const;
  double ClipLength() const;
  // The parameter of that name and type, or -1 (warning once).
  int Parameter(std::string_view name, AnimatorParameterType type, const char* use) const;
  void WarnOnce(const std::string& key, const std::string& message) const;

  std::string controllerPath_;
  std::string clipsPath_;
  mutable std::shared_ptr<const AnimatorController> controller_;
  mutable bool controllerTried_ = false;
  std::shared_ptr<const AnimationClipSet> clips_;
  mutable std::vector<char> values_;  // one per parameter: a bool's value, or whether a trigger is set

  struct StateClip {
    std::shared_ptr<const AnimationClip> clip;
    std::vector<int> channelParts;
  };
  std::vector<StateClip> stateClips_;
  AnimatedParts parts_;
  bool started_ = false;

  int state_ = -1;
  double time_ = 0;
  bool justEntered_ = true;
  AnimatedParts::Pose fadeFrom_;
  float fadeDuration_ = 0;
  float fadeElapsed_ = 0;
  AnimatedParts::Pose pose_;

  mutable std::set<std::string> warned_;
};

}  // namespace engine
