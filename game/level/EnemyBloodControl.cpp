#include "game/level/EnemyBloodControl.h"

#include "game/level/HealthBarFacing.h"
#include "game/level/HealthBarFill.h"

namespace game {

void EnemyBloodControl::LateUpdate() {
  HealthBarFacing::FaceMainCamera(transform());
  HealthBarFill::Show(gameObject());
}

}  // namespace game
