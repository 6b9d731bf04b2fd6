#pragma once
// A shot: flies along its own forward axis and removes itself after its lifetime or when it
// meets an obstacle. Enemies consume it when it hits them. Its object carries the tag "Arms".
#include "engine/scene/Component.h"

namespace game {

class Projectile : public engine::Component {
 public:
  void Reflect(engine::Reflector& r) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  float shootSpeed = 50;
  float lifetime = 3;
};

}  // namespace game
