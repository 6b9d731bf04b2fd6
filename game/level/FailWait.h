#pragma once
// A waiting indicator: spins steadily about its view axis, half a turn a second.
#include "engine/scene/Component.h"

namespace game {

class FailWait : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
