#pragma once
// The look of the gallery's captions, and the one way its components make them: a text on its
// own rectangle under a UI parent.
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/TextLayout.h"

namespace engine {
class GameObject;
}

namespace game {

struct GalleryLabelStyle {
  int fontSize = 18;
  // Near black: the captions are small, on light shelves and on the sheet's grey-blue tiles.
  glm::vec4 color{0.07f, 0.07f, 0.07f, 1.0f};
  glm::vec2 size{200.0f, 28.0f};
  glm::vec2 pivot{0.5f, 1.0f};  // the point of the rectangle that its position places
  engine::TextAnchor alignment = engine::TextAnchor::UpperCenter;
  bool bold = false;
};

// A new label object under parent (an object on a canvas), anchored to the parent's lower-left
// corner, whose text shrinks until it fits the rectangle.
engine::GameObject* MakeGalleryLabel(engine::GameObject& parent, const std::string& text, const GalleryLabelStyle& style);

}  // namespace game
