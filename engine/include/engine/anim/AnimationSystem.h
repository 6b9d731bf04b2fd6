#pragma once
// Steps every running animator once a frame, after LateUpdate, by the frame's scaled time (a
// time scale of 0 holds every animation), and loads controllers and clip sources through
// Resources, once a scene: they are let go when the scene ends (animators still using one keep
// it).
//
// Controllers: "Animators/hero" is Animators/hero.json. Clip sources: "Models/Enemy" is
// Models/Enemy.glb, .gltf or .json, under the asset roots.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Subsystem.h"

namespace engine {

class Animator;
class AnimatorController;
class AnimationClipSet;
class Resources;

class AnimationSystem : public Subsystem {
 public:
  AnimationSystem();

  // nullptr when the file is missing or wrong: a missing file warns once for the run, a wrong
  // one is an error naming the file and the problem, once a scene.
  std::shared_ptr<const AnimatorController> LoadController(std::string_view resourcePath);
  std::shared_ptr<const AnimationClipSet> LoadClips(std::string_view resourcePath);

  // Animators join while enabled.
  void Register(Animator& animator);
  void Unregister(Animator& animator);
  size_t animatorCount() const;

  void OnPhase(Phase phase) override;

 private:
  // Made before this system, so it outlives it.
  Resources& resources_;
  std::vector<Animator*> animators_;  // a slot empties when its animator leaves during a step
};

}  // namespace engine
