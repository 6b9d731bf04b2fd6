/*
 * Works in LateUpdate, so facing and fill reflect what the frame's Update calls changed.
 */
#include "game/level/PlayerBloodControl.h"

#include "game/level/HealthBarFacing.h"
#include "game/level/HealthBarFill.h"

namespace game {

void PlayerBloodControl::LateUpdate() {
  HealthBarFacing::FaceMainCamera(transform());
  HealthBarFill::Show(gameObject());
}

}  // namespace game
