/*
 * Schedules its own removal at the start, then moves forward each frame until that time or an
 * obstacle.
 */
#include "game/level/Projectile.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace game {

void Projectile::Reflect(engine::Reflector& r) {
  r.Field("shootSpeed", shootSpeed);
  r.Field("lifetime", lifetime);
}

void Projectile::Start() { engine::GameObject::Destroy(&gameObject(), lifetime); }

// Frame time keeps the speed at shootSpeed units a second, about 150 units over the default
// lifetime.
void Projectile::Update() { transform().Translate(transform().forward() * shootSpeed * engine::Time::deltaTime()); }

void Projectile::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Obstacle")) engine::GameObject::Destroy(&gameObject());
}

}  // namespace game
