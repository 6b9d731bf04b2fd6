/*
 * Takes over the main camera's rotation in the late update, through HealthBarFacing.
 */
#include "game/level/EnemyBloodControl.h"

#include "game/level/HealthBarFacing.h"

namespace game {

void EnemyBloodControl::LateUpdate() { HealthBarFacing::FaceMainCamera(transform()); }

}  // namespace game
