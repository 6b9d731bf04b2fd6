/*
 * Enters the engine's built-in component types, from physics and navigation to rendering, UI and
 * input, into the single ComponentRegistry, each under a text name. The function keeps no state of
 * its own; its whole effect is on that shared registry. The programs that load levels call it
 * first, then register the game's components, and only then create an Engine and load a scene.
 */
#include "engine/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/KeyButtonBinding.h"
#include "engine/input/KeyJoystickBinding.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OrbitCameraRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Can run more than once in a process, since the frame benchmarks call it at the start of each
// run, so registering a name again must stay harmless.
void RegisterEngineComponents() {
  auto& registry = ComponentRegistry::instance();
  // The compiler does not tie the string to the type, so renaming a class leaves its registered
  // name unchanged until it is edited here too.
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<CharacterController>("CharacterController");
  // Has no header of its own in the list above; its declaration arrives through one of the others.
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<NavMeshAgent>("NavMeshAgent");
  registry.Register<NavMeshSettings>("NavMeshSettings");
  registry.Register<Animator>("Animator");
  registry.Register<AudioSource>("AudioSource");
  registry.Register<Camera>("Camera");
  registry.Register<Light>("Light");
  registry.Register<RenderSettings>("RenderSettings");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<BlobShadow>("BlobShadow");
  registry.Register<OrbitCameraRig>("OrbitCameraRig");
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Mask>("Mask");
  registry.Register<Button>("Button");
  registry.Register<Toggle>("Toggle");
  registry.Register<Slider>("Slider");
  registry.Register<ScrollRect>("ScrollRect");
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Register<KeyButtonBinding>("KeyButtonBinding");
  registry.Register<KeyJoystickBinding>("KeyJoystickBinding");
}

}  // namespace engine
