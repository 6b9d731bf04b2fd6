#pragma once
// Clips written by hand in JSON, for things that have no model file (screen transitions, UI
// objects) and for tests. The format:
//
//   {"clips": [{"name": "cover", "duration": 1.0,
//               "channels": [{"part": "", "property": "scale", "interpolation": "linear",
//                             "keys": [{"time": 0, "value": [0, 0, 0]},
//                                      {"time": 0.5, "value": [1, 1, 1]}]}]}]}
//
// "part" names the object moved ("" or absent: the animator's own object); "property" is
// "position", "rotation" or "scale"; "interpolation" is "linear" (the default) or "step".
// Rotation values are Euler angles in degrees [x, y, z] or a quaternion [x, y, z, w]. Key times
// ascend. "duration" is optional and at least the last key's time.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClipSet.h"
#include "engine/base/JsonCursor.h"
#include "engine/res/AssetFile.h"

namespace engine {

class JsonClipReader {
 public:
  // A whole clip file. nullptr with error set (naming the file and the place) when it is wrong.
  static std::shared_ptr<AnimationClipSet> ReadFile(const AssetFile& file, std::string& error);
  // An array of clips, as found under "clips"; throws JsonError.
  static std::shared_ptr<AnimationClipSet> ReadClips(const JsonCursor& clips);
};

}  // namespace engine
