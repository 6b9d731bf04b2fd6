#pragma once
#include "Model.h"
#include "RecipeFields.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace modelgen {

// Builds the clips of a recipe's "animations" section into sampled glTF tracks.
//   "<clip>": { "duration": s, "loop": bool, "fps": n, "events": {"name": s, ...},
//               "tracks": [ { "part": P, "translate"|"rotate"|"scale": CHANNEL, ... }
//                          | { "part": P, "like": Q, "mirror": "x", "shift": 0.5 } ] }
//   CHANNEL:  {"keys": [[t, [x,y,z]], ...], "ease": "linear"|"smooth"}
//           | {"wave": W} | {"waves": [W, ...]}   W = {"amplitude": [x,y,z], "base": [x,y,z],
//                                                       "cycles": n, "phase": 0..1}
// Values are relative to the part's rest pose: translate adds an offset, rotate applies Euler
// degrees after the rest rotation, scale multiplies (1 is the rest size). "like" copies another
// part's track in the same clip, mirrored across a plane and shifted by a fraction of the clip.
// A looping clip must end where it starts. Every clip gets a track for every part channel that any
// clip animates (holding the rest pose where the clip leaves it alone), so switching clips never
// leaves a part where the previous clip put it.
class AnimationBuilder {
 public:
  using NodeLookup = std::function<int(const std::string& name)>;  // -1 when unknown

  AnimationBuilder(const std::vector<ModelNode>& nodes, NodeLookup lookup)
      : nodes_(nodes), lookup_(std::move(lookup)) {}

  std::vector<AnimationClip> Build(const nlohmann::ordered_json& animations);

 private:
  struct ChannelCurve {
    std::function<glm::vec3(float)> sample;  // relative value at a time in seconds
  };
  struct ClipCurves {
    float duration = 1.0f;
    bool isLoop = false;
    int fps = 12;
    std::map<std::pair<int, Channel>, ChannelCurve> curves;
  };

  ClipCurves ReadClip(const RecipeFields& clip) const;
  void CheckEvents(const RecipeFields& clip, float duration) const;
  void ReadTrack(const RecipeFields& track, ClipCurves& curves) const;
  ChannelCurve ReadChannel(const RecipeFields& channel, Channel kind, const ClipCurves& curves) const;
  ChannelCurve ReadKeys(const RecipeFields& channel, Channel kind, const ClipCurves& curves) const;
  ChannelCurve ReadWaves(const RecipeFields& channel, Channel kind, const ClipCurves& curves) const;
  void CheckLoop(const RecipeFields& where, Channel kind, const ChannelCurve& curve, const ClipCurves& curves) const;
  AnimationTrack Sample(int node, Channel kind, const ChannelCurve& curve, const ClipCurves& curves) const;
  AnimationTrack RestTrack(int node, Channel kind) const;
  glm::vec4 Absolute(int node, Channel kind, glm::vec3 relative) const;

  const std::vector<ModelNode>& nodes_;
  NodeLookup lookup_;
};

}  // namespace modelgen
