/*
 * Registers enabled canvases with the CanvasSystem, whose layout calls FitScreen to derive scale
 * and size from the screen's pixels.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Reflect(Reflector& r) {
  r.Field("referenceResolution", referenceResolution);
  r.Field("matchWidthOrHeight", matchWidthOrHeight);
  r.Field("sortingOrder", sortingOrder);
}

void Canvas::OnEnable() {
  Engine::current().Get<CanvasSystem>().Register(*this);
  // A screen with a canvas takes pointers.
  Engine::current().Get<EventSystem>();
}
void Canvas::OnDisable() { Engine::current().Get<CanvasSystem>().Unregister(*this); }

void Canvas::FitScreen(int screenWidth, int screenHeight) {
  glm::vec2 screen(screenWidth, screenHeight);
  // Keeps the divisions below off zero when a scene gives an empty resolution.
  glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
  float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // On a 3840 × 1080 screen with the default settings the logs are 1 and 0, so the mix is 0.5, the
  // scale about 1.41 and the size about 2715 × 764 units.
  float logScale = glm::mix(std::log2(screen.x / ref.x), std::log2(screen.y / ref.y), match);
  scaleFactor_ = std::exp2(logScale);
  size_ = screen / scaleFactor_;
  Transform& t = transform();
  // Placing the origin at the screen's centre matches the centred pivot set below.
  t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
  t.SetRotation(glm::quat(1, 0, 0, 0));
  t.localScale = {scaleFactor_, scaleFactor_, 1.0f};
  if (auto* rt = gameObject().GetComponent<RectTransform>()) {
    rt->pivot = glm::vec2(0.5f);
    rt->SetRootRect(size_);
  }
}

}  // namespace engine
