#pragma once
// The collision world of the running game, on Bullet. It keeps every enabled collider, follows
// their objects' poses before and after each physics step, finds trigger contacts after the step
// and delivers them, and answers queries (sphere overlaps, rays, capsule sweeps). No rigid-body
// dynamics: things move by code, character controllers and navigation agents.
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0;
};

struct SweepHit {
  Collider* collider = nullptr;
  float fraction = 1;  // of the way from start to end where the shape first touches
  glm::vec3 normal{0.0f};
};

class PhysicsWorld : public Subsystem {
 public:
  static constexpr int kAllLayers = ~0;

  PhysicsWorld();
  ~PhysicsWorld() override;

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  // Colliders at and under root decide anew whether they can move (a Rigidbody or a character
  // controller came or went).
  void RefreshMobility(GameObject& root);
  size_t colliderCount() const { return colliders_.size(); }

  void OnPhase(Phase phase) override;

  // Every collider on a layer of layerMask that overlaps the sphere, each once.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = kAllLayers,
                                       bool includeTriggers = true);
  // The same into the caller's buffer, without allocating: fills at most results.size() colliders
  // and returns how many it found (beyond a full buffer the rest are not looked for).
  int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                    int layerMask = kAllLayers, bool includeTriggers = true);
  // The nearest collider along the ray within maxDistance.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
               int layerMask = kAllLayers, bool includeTriggers = true);
  // The first solid (non-trigger) collider that an upright capsule touches moving from→to,
  // ignoring `ignore` and surfaces it moves away from.
  SweepHit SweepCapsule(float radius, float height, const glm::vec3& from, const glm::vec3& to,
                        const Collider* ignore);
  // How to push an upright capsule at `at` out of the solid colliders it overlaps (zero if none).
  glm::vec3 Depenetration(const Collider& self, const glm::vec3& at);

  // Brings the collision world in line with the objects' current poses and shapes.
  void SyncTransforms();
  // The same, unless nothing can have moved since the last time: used before queries made
  // outside the physics step.
  void EnsureSynced();
  // Moves one collider's volume at once (after a character controller's move).
  void SyncCollider(Collider& collider);

  std::uint64_t triggerEnterCount() const { return enters_; }
  std::uint64_t triggerExitCount() const { return exits_; }

 private:
  // A pair of colliders by their ids, the smaller first.
  struct PairKey {
    std::uint64_t a = 0, b = 0;
    auto operator<=>(const PairKey&) const = default;
  };
  struct Contact {
    PairKey key;
    AnyRef a, b;
  };
  struct Touch {
    PairKey key;
    Collider* a;
    Collider* b;
  };
  void FindTriggerContacts();
  bool Touching(Collider& a, Collider& b);
  void UpdateContacts();
  void Deliver(const std::vector<Contact>& events, bool enter);

  struct World;
  std::unique_ptr<World> world_;
  std::vector<Collider*> colliders_;
  std::vector<Contact> contacts_;  // touching after the last step, sorted by key
  // Scratch of each step, kept to reuse their storage.
  std::vector<Touch> touching_;
  std::vector<Contact> nextContacts_, entered_, left_;
  std::uint64_t nextId_ = 1;
  bool dirty_ = true;
  long syncedFrame_ = -1;
  double syncedFixedTime_ = -1;
  std::uint64_t enters_ = 0, exits_ = 0;
};

}  // namespace engine
