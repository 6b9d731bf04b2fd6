#pragma once
// Steps every running animator once a frame, after LateUpdate, by the frame's scaled time (a
// time scale of 0 holds every animation), and keeps the controllers and clip sources loaded by
// resource path, once per scene: they are let go when the scene ends (animators still using
// one keep it).
//
// Controllers resolve "Animators/hero" to Animators/hero.json; clip sources "Models/Enemy" to
// Models/Enemy.glb, .gltf or .json, under the generated assets and then the source assets
// (AssetRoots), until the resource module serves every asset.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Subsystem.h"

namespace engine {

class Animator;
class AnimatorController;
class AnimationClipSet;

class AnimationSystem : public Subsystem {
 public:
  // nullptr when the file is missing or wrong; an error names the file and the problem, once a scene.
  std::shared_ptr<const AnimatorController> LoadController(std::string_view resourcePath);
  std::shared_ptr<const AnimationClipSet> LoadClips(std::string_view resourcePath);

  // Animators join while enabled.
  void Register(Animator& animator);
  void Unregister(Animator& animator);
  size_t animatorCount() const;

  void OnPhase(Phase phase) override;
  void OnSceneUnloading(Scene& scene) override;

 private:
  std::vector<Animator*> animators_;  // a slot empties when its animator leaves during a step
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  std::map<std::string, std::shared_ptr<const AnimationClipSet>, std::less<>> clipSources_;
};

}  // namespace engine
