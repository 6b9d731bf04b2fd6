#pragma once
// Reads a controller file (assets/Animators/<kind>.json). The format:
//
//   {
//     "parameters": [{"name": "isWalk", "type": "bool", "default": false},
//                    {"name": "Start", "type": "trigger"}],
//     "clips": "Models/Enemy",       (optional: a model or clip file, or an array of clips
//                                     written here in the clip file format)
//     "entry": "idle",               (optional: the first state)
//     "states": [{"name": "idle", "clip": "idle", "loop": true, "speed": 1},
//                {"name": "attack", "clip": "attack",
//                 "events": [{"time": 0.4, "function": "EnemyAttack"}]}],
//     "transitions": [{"from": "idle", "to": "attack", "duration": 0.1,
//                      "conditions": [{"parameter": "isPlayer", "equals": true}]},
//                     {"from": "any", "to": "hit", "conditions": [{"parameter": "Hit"}]},
//                     {"from": "attack", "to": "idle", "exitTime": 1.0, "duration": 0.1}]
//   }
//
// A condition on a bool names the value wanted; one on a trigger needs the trigger set, and the
// transition that takes it unsets it. "exitTime" is in lengths of the state's clip; "duration"
// in seconds. A transition needs conditions, an exit time, or both. Unknown keys are errors.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/res/AssetFile.h"

namespace engine {

class AnimatorControllerReader {
 public:
  // nullptr with error set (the file and the place in it) when the file is wrong.
  static std::shared_ptr<AnimatorController> ReadFile(const AssetFile& file, std::string& error);
  static std::shared_ptr<AnimatorController> Read(const nlohmann::json& document, std::string& error);
};

}  // namespace engine
