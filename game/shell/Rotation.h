#pragma once
// Spins its object about the vertical axis for as long as it lives: half a turn a second.
#include "engine/scene/Component.h"

namespace game {

class Rotation : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
