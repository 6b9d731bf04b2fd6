#pragma once
// The parts of a model that one animator moves: objects found by name among the animator's
// object and its descendants, each with the pose it had when first found (its rest pose).
// A pose holds a local position, rotation and scale per part; only the properties some clip
// animates are ever written, so whatever else moves the object (a character controller, a
// tween of another property) keeps working.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

class AnimatedParts {
 public:
  struct PartPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1.0f};
  };
  using Pose = std::vector<PartPose>;

  // Takes the clip's part names in; returns, per channel of the clip, the index of its part.
  std::vector<int> AddClip(const AnimationClip& clip);
  // Looks every part up anew under root (an object being destroyed does not count). The first
  // time a part is found its current pose becomes its rest pose.
  void Bind(GameObject& root);
  // A bound part has been destroyed since the last Bind.
  bool LostAPart() const;
  // Names that matched no object at the last Bind.
  std::vector<std::string> unboundNames() const;
  size_t size() const { return parts_.size(); }

  void RestPose(Pose& pose) const;
  // The rest pose with the clip's channels at time laid over it.
  void Sample(const AnimationClip& clip, const std::vector<int>& channelParts, float time, Pose& pose) const;
  // What the parts show now.
  void Current(Pose& pose) const;
  // to := from blended toward to by weight (0 … 1).
  static void Blend(const Pose& from, Pose& to, float weight);
  void Apply(const Pose& pose);

 private:
  struct Part {
    std::string name;
    Ref<GameObject> object;
    PartPose rest;
    bool hasRest = false;
    bool moves[3] = {false, false, false};  // by AnimatedProperty
  };
  int IndexOf(std::string_view name);

  std::vector<Part> parts_;
};

}  // namespace engine
