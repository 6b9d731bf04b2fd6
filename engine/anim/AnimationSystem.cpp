#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/anim/GltfClipReader.h"
#include "engine/anim/JsonClipReader.h"
#include "engine/platform/AssetRoots.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// The cache keeps failures too (as nullptr), so a broken file is reported once a scene.
template <class T, class LoadFn>
std::shared_ptr<const T> Cached(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                std::string_view resourcePath, LoadFn load) {
  auto it = cache.find(resourcePath);
  if (it != cache.end()) return it->second;
  std::string error;
  std::shared_ptr<const T> loaded = load(error);
  if (!loaded) log::Error("animation: '{}' cannot be loaded: {}", resourcePath, error);
  cache.emplace(std::string(resourcePath), loaded);
  return loaded;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(std::string_view resourcePath) {
  return Cached(controllers_, resourcePath, [&](std::string& error) -> std::shared_ptr<const AnimatorController> {
    std::filesystem::path file = AssetRoots::Find(resourcePath, {".json"});
    if (file.empty()) {
      error = "no controller file of that name";
      return nullptr;
    }
    return AnimatorControllerReader::ReadFile(file, error);
  });
}

std::shared_ptr<const AnimationClipSet> AnimationSystem::LoadClips(std::string_view resourcePath) {
  return Cached(clipSources_, resourcePath, [&](std::string& error) -> std::shared_ptr<const AnimationClipSet> {
    std::filesystem::path file = AssetRoots::Find(resourcePath, {".glb", ".gltf", ".json"});
    if (file.empty()) {
      error = "no model or clip file of that name";
      return nullptr;
    }
    if (file.extension() == ".json") return JsonClipReader::ReadFile(file, error);
    return GltfClipReader::Read(file, error);
  });
}

void AnimationSystem::Register(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) { std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr)); }

size_t AnimationSystem::animatorCount() const {
  return std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a != nullptr; });
}

void AnimationSystem::OnPhase(Phase phase) {
  if (phase != Phase::Animation) return;
  float dt = Time::deltaTime();
  // Events may enable or disable animators: those joining now wait for the next frame.
  size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i)
    if (Animator* animator = animators_[i]) animator->Step(dt);
  std::erase(animators_, nullptr);
}

void AnimationSystem::OnSceneUnloading(Scene&) {
  controllers_.clear();
  clipSources_.clear();
}

}  // namespace engine
