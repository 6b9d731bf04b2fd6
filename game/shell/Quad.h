#pragma once
// Makes its object pulse in size for as long as it lives: from its own scale to 30 and back,
// a second each way.
#include "engine/scene/Component.h"

namespace game {

class Quad : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
