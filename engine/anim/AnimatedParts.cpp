/*
 * Translates between animation clips and scene objects by way of a list of parts, where a part's
 * index is also its place in every Pose. AddClip fills the list, Bind attaches objects to it,
 * Sample and Current produce poses, Blend mixes two and Apply writes one back. Parts are only ever
 * appended, so indices returned by AddClip stay good for the life of the instance.
 */
#include "engine/anim/AnimatedParts.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Depth first, the object itself before its children; a tree on its way out is skipped, so a
// model that replaces one destroyed this frame is found instead of it.
GameObject* FindPart(GameObject& object, std::string_view name) {
  if (object.isDestroyPending()) return nullptr;
  if (object.name == name) return &object;
  // With duplicate names the first in depth-first order wins: a match deep under child 0 beats
  // child 1 itself.
  for (size_t i = 0; i < object.childCount(); ++i)
    if (GameObject* found = FindPart(*object.child(i), name)) return found;
  return nullptr;
}

AnimatedParts::PartPose PoseOf(const Transform& t) { return {t.localPosition, t.localRotation, t.localScale}; }

}  // namespace

// Appends the part when the name is new, so channels and clips that name the same part share one
// entry.
int AnimatedParts::IndexOf(std::string_view name) {
  auto it = std::find_if(parts_.begin(), parts_.end(), [&](const Part& p) { return p.name == name; });
  if (it != parts_.end()) return int(it - parts_.begin());
  Part part;
  part.name = std::string(name);
  parts_.push_back(std::move(part));
  return int(parts_.size()) - 1;
}

std::vector<int> AnimatedParts::AddClip(const AnimationClip& clip) {
  std::vector<int> channelParts;
  for (const AnimationChannel& channel : clip.channels()) {
    int index = IndexOf(channel.part);
    // Flags add up over all clips and are never cleared. The enum value is the array index, so a
    // fourth property would need a larger array.
    parts_[index].moves[int(channel.property)] = true;
    channelParts.push_back(index);
  }
  return channelParts;
}

void AnimatedParts::Bind(GameObject& root) {
  for (Part& part : parts_) {
    // The empty name means the root whatever the root is called, so it bypasses the search.
    GameObject* found = part.name.empty() ? &root : FindPart(root, part.name);
    // Finding the same object again keeps its rest pose; reading it anew would take an animated
    // pose for the rest pose. A replacement object has its own pose read.
    if (found && found != part.object.get()) {
      part.rest = PoseOf(found->transform());
      part.hasRest = true;
    }
    part.object = found;
  }
}

// hasRest tells a lost part from one that was never found, so a misspelt name does not cause a new
// search at every step. It stays set after a failed Bind, so a lost part is looked for until it
// turns up.
bool AnimatedParts::LostAPart() const {
  return std::any_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.hasRest && !p.object; });
}

std::vector<std::string> AnimatedParts::unboundNames() const {
  std::vector<std::string> names;
  for (const Part& p : parts_)
    if (!p.object) names.push_back(p.name);
  return names;
}

void AnimatedParts::RestPose(Pose& pose) const {
  pose.resize(parts_.size());
  for (size_t i = 0; i < parts_.size(); ++i) pose[i] = parts_[i].rest;
}

void AnimatedParts::Sample(const AnimationClip& clip, const std::vector<int>& channelParts, float time,
                           Pose& pose) const {
  // Starting from rest returns properties this clip leaves alone to their rest values instead of
  // keeping what another clip last wrote.
  RestPose(pose);
  const auto& channels = clip.channels();
  // channelParts must come from AddClip on this instance with the same clip, since the indices in
  // it are not checked.
  for (size_t c = 0; c < channels.size() && c < channelParts.size(); ++c) {
    PartPose& part = pose[channelParts[c]];
    switch (channels[c].property) {
      case AnimatedProperty::Position: part.position = AnimationClip::SampleVector(channels[c], time); break;
      case AnimatedProperty::Rotation: part.rotation = AnimationClip::SampleRotation(channels[c], time); break;
      case AnimatedProperty::Scale: part.scale = AnimationClip::SampleVector(channels[c], time); break;
    }
  }
}

void AnimatedParts::Current(Pose& pose) const {
  RestPose(pose);
  // Parts without an object keep the rest values laid down above.
  for (size_t i = 0; i < parts_.size(); ++i)
    if (GameObject* object = parts_[i].object.get()) pose[i] = PoseOf(object->transform());
}

void AnimatedParts::Blend(const Pose& from, Pose& to, float weight) {
  for (size_t i = 0; i < to.size() && i < from.size(); ++i) {
    // Position x of 2 in from and 6 in to gives 3 at weight 0.25.
    to[i].position = glm::mix(from[i].position, to[i].position, weight);
    to[i].rotation = glm::normalize(glm::slerp(from[i].rotation, to[i].rotation, weight));
    to[i].scale = glm::mix(from[i].scale, to[i].scale, weight);
  }
}

void AnimatedParts::Apply(const Pose& pose) {
  for (size_t i = 0; i < parts_.size() && i < pose.size(); ++i) {
    GameObject* object = parts_[i].object.get();
    if (!object) continue;
    Transform& t = object->transform();
    const bool* moves = parts_[i].moves;
    // A property that only another clip animates is written too, with its rest value.
    if (moves[int(AnimatedProperty::Position)]) t.localPosition = pose[i].position;
    if (moves[int(AnimatedProperty::Rotation)]) t.localRotation = pose[i].rotation;
    if (moves[int(AnimatedProperty::Scale)]) t.localScale = pose[i].scale;
  }
}

}  // namespace engine
