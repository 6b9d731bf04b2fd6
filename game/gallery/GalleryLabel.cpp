/*
 * Assembles a caption object from a rectangle and a best-fit text according to a style.
 */
#include "game/gallery/GalleryLabel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr const char* kBoldFont = "Fonts/game-bold.otf";
// The smallest size a shrunk caption may take and still be read on a 1080p screenshot.
constexpr int kSmallestReadableSize = 11;

}  // namespace

engine::GameObject* MakeGalleryLabel(engine::GameObject& parent, const std::string& text, const GalleryLabelStyle& style) {
  engine::GameObject* label = engine::GameObject::Create("label " + text, &parent);
  auto* rect = label->AddComponent<engine::RectTransform>();
  // With both anchors on one point, sizeDelta is the rectangle's full size instead of an addition
  // to the parent's.
  rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
  rect->pivot = style.pivot;
  rect->sizeDelta = style.size;
  auto* caption = label->AddComponent<engine::Text>();
  caption->text = text;
  caption->color = style.color;
  // The caption takes no pointer hits from what lies beneath it.
  caption->raycastTarget = false;
  caption->alignment = style.alignment;
  caption->bestFit = true;
  caption->maxSize = style.fontSize;
  // The minimum must not exceed the maximum: size 18 may shrink to 11, while size 9 stays at 9.
  caption->minSize = std::min(style.fontSize, kSmallestReadableSize);
  if (style.bold) caption->font = kBoldFont;
  return label;
}

}  // namespace game
