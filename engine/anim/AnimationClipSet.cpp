/*
 * Stores clips behind shared pointers, so a caller's clip outlives its replacement or the set
 * itself.
 */
#include "engine/anim/AnimationClipSet.h"

namespace engine {

void AnimationClipSet::Add(AnimationClip clip) {
  // Copied first, because the clip is moved from in the next statement.
  std::string name = clip.name();
  clips_.insert_or_assign(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
}

std::shared_ptr<const AnimationClip> AnimationClipSet::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AnimationClipSet::names() const {
  std::vector<std::string> out;
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

}  // namespace engine
