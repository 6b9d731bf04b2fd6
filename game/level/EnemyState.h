#pragma once
// The boss's movement: idle at its post, or walking after the hero.
namespace game {

enum class EnemyState { idle = 0, walk = 1 };

}  // namespace game
