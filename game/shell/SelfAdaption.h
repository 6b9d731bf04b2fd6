#pragma once
// Fits the 3D view to the screen's shape: once before its first frame it rounds the screen's
// height / width to two decimals and, for the landscape shapes phones and tablets come in,
// sets the main camera's vertical field of view from a table. Other shapes keep the scene's
// field of view.
#include <optional>

#include "engine/scene/Component.h"

namespace game {

class SelfAdaption : public engine::Component {
 public:
  float aspectRatio = 0;

  void Reflect(engine::Reflector& r) override;
  void Start() override;

  // height / width rounded to two decimals, ties to even.
  static float RoundedAspectRatio(int width, int height);
  // The field of view for a rounded ratio; nullopt when the table has no such shape.
  static std::optional<float> FieldOfViewFor(float roundedRatio);
};

}  // namespace game
