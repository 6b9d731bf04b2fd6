#pragma once
// Keyframed motion of the named parts of a model: channels of position, rotation or scale keys,
// each for one part, sampled with linear interpolation (spherical for rotations). Times are
// seconds from the start of the clip. Before its first key a channel holds the first value,
// after its last key the last one.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

enum class AnimatedProperty { Position, Rotation, Scale };

struct AnimationChannel {
  std::string part;  // the name of the object it moves; "" is the animator's own object
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<float> times;          // ascending
  std::vector<glm::vec3> vectors;    // position or scale keys, one per time
  std::vector<glm::quat> rotations;  // rotation keys, one per time
  bool stepped = false;              // each key holds until the next one
};

class AnimationClip {
 public:
  // The duration is at least the last key's time; a longer one holds the last pose at the end.
  AnimationClip(std::string name, std::vector<AnimationChannel> channels, float duration = 0);

  const std::string& name() const { return name_; }
  float duration() const { return duration_; }
  const std::vector<AnimationChannel>& channels() const { return channels_; }

  static glm::vec3 SampleVector(const AnimationChannel& channel, float time);
  static glm::quat SampleRotation(const AnimationChannel& channel, float time);

 private:
  std::string name_;
  std::vector<AnimationChannel> channels_;
  float duration_;
};

}  // namespace engine
