#include "engine/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents() {
  auto& registry = ComponentRegistry::instance();
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<CharacterController>("CharacterController");
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<NavMeshAgent>("NavMeshAgent");
  registry.Register<NavMeshSettings>("NavMeshSettings");
  registry.Register<Animator>("Animator");
  registry.Register<AudioSource>("AudioSource");
}

}  // namespace engine
