#pragma once
// What an animator plays, as read from a controller file (AnimatorControllerReader): parameters,
// states with their clips and events, and the transitions between states. Plain definitions;
// the running state lives in each Animator.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClipSet.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultValue = false;  // bools only; triggers start unset
};

// At clip time `time` (seconds), the operation `function` is called on the animator's object.
struct AnimationEvent {
  float time = 0;
  std::string function;
};

struct AnimatorState {
  std::string name;
  std::string clip;  // "" plays nothing: the parts keep their rest pose
  bool loop = false;
  float speed = 1;  // clip seconds per second
  std::vector<AnimationEvent> events;
};

struct AnimatorCondition {
  int parameter = 0;  // index into parameters
  bool equals = true;  // bools: the value wanted; triggers: always true (the trigger is set)
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // a state index, or any state but the target
  int to = 0;
  std::vector<AnimatorCondition> conditions;  // all must hold
  // Also needs the state to have played this many times its clip's length (1 = once through).
  std::optional<float> exitTime;
  float duration = 0;  // seconds of cross-fade from the pose at the switch
};

class AnimatorController {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  // In file order; transitions from any state are tried before those of the current state.
  std::vector<AnimatorTransition> transitions;
  int entry = 0;
  // Where the states' clips come from unless the animator names a source of its own.
  std::string clipsPath;                             // a model or clip file by resource path
  std::shared_ptr<const AnimationClipSet> ownClips;  // clips written in the controller itself

  // -1 when there is none of that name.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
};

}  // namespace engine
