#pragma once
// Keeps a health bar facing the viewer (every frame it takes the main camera's rotation) and
// its fill as long as the health it shows.
#include "engine/scene/Component.h"

namespace game {

class EnemyBloodControl : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace game
