#pragma once
// The clips of one source (a model's animations, a clip file), found by name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationClipSet {
 public:
  // A clip of the same name as one already held replaces it.
  void Add(AnimationClip clip);
  // nullptr when there is no clip of that name.
  std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
  std::vector<std::string> names() const;
  size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

}  // namespace engine
