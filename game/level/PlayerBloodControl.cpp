/*
 * Hands its transform to HealthBarFacing in the late update, after the frame's ordinary updates.
 */
#include "game/level/PlayerBloodControl.h"

#include "game/level/HealthBarFacing.h"

namespace game {

void PlayerBloodControl::LateUpdate() { HealthBarFacing::FaceMainCamera(transform()); }

}  // namespace game
