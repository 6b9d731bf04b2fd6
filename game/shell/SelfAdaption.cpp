/*
 * Divides the screen's height by its width, rounds to hundredths and looks the result up in a
 * small table, changing the camera only on a hit.
 */
#include "game/shell/SelfAdaption.h"

#include <cfenv>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace game {
namespace {

struct ShapeFieldOfView {
  float ratio;
  float fieldOfView;
};

// Compared in this order, for exact equality with the rounded ratio.
constexpr ShapeFieldOfView kFieldOfViews[] = {
    {0.46f, 44}, {0.56f, 44}, {0.75f, 55}, {0.67f, 52}, {0.70f, 52},
    {0.71f, 52}, {0.60f, 47}, {0.49f, 41}, {0.50f, 41}, {0.45f, 39},
};

}  // namespace

void SelfAdaption::Reflect(engine::Reflector& r) { r.Field("aspectRatio", aspectRatio); }

void SelfAdaption::Start() {
  auto& screen = engine::Engine::current().Get<engine::Screen>();
  aspectRatio = RoundedAspectRatio(screen.width(), screen.height());
  std::optional<float> fieldOfView = FieldOfViewFor(aspectRatio);
  engine::Camera* camera = engine::Camera::main();
  if (fieldOfView && camera) camera->fieldOfView = *fieldOfView;
}

float SelfAdaption::RoundedAspectRatio(int width, int height) {
  // The 0 returned here matches no table row, so the camera keeps its field of view.
  if (width <= 0) return 0;
  // A screen 1920 wide and 1080 high gives 0.5625, then 56 hundredths, then 0.56, which the table
  // maps to 44.
  const float ratio = static_cast<float>(height) / static_cast<float>(width);
  // nearbyint rounds halves to even in the default rounding mode.
  const double hundredths = std::nearbyint(static_cast<double>(ratio) * 100.0);
  // The cast gives the same float as a literal such as 0.56f, which the lookup's == depends on.
  return static_cast<float>(hundredths / 100.0);
}

std::optional<float> SelfAdaption::FieldOfViewFor(float roundedRatio) {
  for (const ShapeFieldOfView& shape : kFieldOfViews)
    if (roundedRatio == shape.ratio) return shape.fieldOfView;
  return std::nullopt;
}

}  // namespace game
