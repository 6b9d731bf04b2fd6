#include "game/level/HealthBarFill.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"

namespace game {

void HealthBarFill::Show(engine::GameObject& bar) {
  auto* slider = bar.GetComponent<engine::Slider>();
  engine::GameObject* back = bar.FindChild(kBack);
  engine::GameObject* fill = bar.FindChild(kFill);
  if (!slider || !back || !fill) return;
  const glm::vec3 frame = back->transform().localScale;
  engine::Transform& inside = fill->transform();
  // The frame shows the same border at the ends as above and below the fill.
  const float border = frame.y - inside.localScale.y;
  const float fullWidth = std::max(0.0f, frame.x - border);
  const float share = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
  // A bar of no width would be a degenerate box; an empty bar hides its fill instead.
  fill->SetActive(share > 0);
  inside.localScale.x = std::max(fullWidth * share, 1e-4f);
  inside.localPosition.x = -0.5f * fullWidth * (1 - share);
}

}  // namespace game
