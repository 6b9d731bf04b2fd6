#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

struct KeySpan {
  size_t from;
  size_t to;
  float weight;  // of `to`
};

// The two keys around time and how far between them it lies.
KeySpan Locate(const AnimationChannel& channel, float time) {
  const std::vector<float>& times = channel.times;
  if (times.size() < 2 || time <= times.front()) return {0, 0, 0};
  if (time >= times.back()) return {times.size() - 1, times.size() - 1, 0};
  size_t to = std::upper_bound(times.begin(), times.end(), time) - times.begin();
  size_t from = to - 1;
  float span = times[to] - times[from];
  float weight = channel.stepped || span <= 0 ? 0 : (time - times[from]) / span;
  return {from, to, weight};
}

}  // namespace

AnimationClip::AnimationClip(std::string name, std::vector<AnimationChannel> channels, float duration)
    : name_(std::move(name)), channels_(std::move(channels)), duration_(std::max(duration, 0.0f)) {
  for (const AnimationChannel& c : channels_)
    if (!c.times.empty()) duration_ = std::max(duration_, c.times.back());
}

glm::vec3 AnimationClip::SampleVector(const AnimationChannel& channel, float time) {
  if (channel.vectors.empty()) return glm::vec3(0.0f);
  KeySpan k = Locate(channel, time);
  return glm::mix(channel.vectors[k.from], channel.vectors[k.to], k.weight);
}

glm::quat AnimationClip::SampleRotation(const AnimationChannel& channel, float time) {
  if (channel.rotations.empty()) return glm::quat(1, 0, 0, 0);
  KeySpan k = Locate(channel, time);
  // glm::slerp takes the shorter way round, so keys q and -q do not spin a full turn.
  return glm::normalize(glm::slerp(channel.rotations[k.from], channel.rotations[k.to], k.weight));
}

}  // namespace engine
