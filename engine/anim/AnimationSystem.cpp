/*
 * Drives the animators from the engine's Animation phase and supplies them with files. The
 * constructor registers one loader per asset type with Resources, and the Load methods then go
 * through it by type. Animators are held as plain pointers, so each must unregister before it
 * dies; Animator does so in OnDisable.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/anim/GltfClipReader.h"
#include "engine/anim/JsonClipReader.h"
#include "engine/platform/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// A wrong file is an error once a scene: Resources keeps the failure until the scene ends.
template <class T>
std::shared_ptr<const T> Reported(std::shared_ptr<const T> loaded, const AssetFile& file, const std::string& error) {
  if (!loaded) log::Error("animation: '{}' cannot be loaded: {}", file.path, error);
  return loaded;
}

std::shared_ptr<const AnimatorController> ControllerFromFile(const AssetFile& file, Resources&) {
  std::string error;
  return Reported<AnimatorController>(AnimatorControllerReader::ReadFile(file, error), file, error);
}

std::shared_ptr<const AnimationClipSet> ClipsFromFile(const AssetFile& file, Resources& resources) {
  std::string error;
  // A clip source may be JSON or glTF, so the extension picks the reader; only the glTF reader
  // also needs the locator.
  std::shared_ptr<const AnimationClipSet> clips = file.extension() == ".json"
                                                      ? JsonClipReader::ReadFile(file, error)
                                                      : GltfClipReader::Read(file, *resources.locator(), error);
  return Reported(std::move(clips), file, error);
}

}  // namespace

AnimationSystem::AnimationSystem() : resources_(Engine::current().Get<Resources>()) {
  // Both types accept .json, so the requested type, not the extension, decides which loader reads
  // such a file.
  resources_.RegisterLoader<AnimatorController>("AnimatorController", {".json"}, &ControllerFromFile);
  resources_.RegisterLoader<AnimationClipSet>("AnimationClipSet", {".glb", ".gltf", ".json"}, &ClipsFromFile);
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(std::string_view resourcePath) {
  return resources_.Load<AnimatorController>(resourcePath);
}

std::shared_ptr<const AnimationClipSet> AnimationSystem::LoadClips(std::string_view resourcePath) {
  return resources_.Load<AnimationClipSet>(resourcePath);
}

void AnimationSystem::Register(Animator& animator) {
  // A second Register is ignored, otherwise the animator would step twice a frame.
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

// Empties the slot instead of erasing it, because this may run inside OnPhase's loop, where
// erasing would shift later animators and skip one.
void AnimationSystem::Unregister(Animator& animator) { std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr)); }

size_t AnimationSystem::animatorCount() const {
  return std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a != nullptr; });
}

void AnimationSystem::OnPhase(Phase phase) {
  if (phase != Phase::Animation) return;
  float dt = Time::deltaTime();
  // Events may enable or disable animators: those joining now wait for the next frame.
  size_t count = animators_.size();
  // The slot is read afresh by index each time: an earlier Step may have emptied it, or grown the
  // vector and moved its storage.
  for (size_t i = 0; i < count; ++i)
    if (Animator* animator = animators_[i]) animator->Step(dt);
  // Slots are removed only here, once no index into the vector is in use.
  std::erase(animators_, nullptr);
}

}  // namespace engine
