#pragma once
// A contact sheet of the game's pictures on a canvas. At start each child (a UI Image) moves
// onto a tile of its own with its name under it; the tiles fill the sheet's rectangle row by
// row, `columns` tiles wide, and follow its size. A picture keeps its proportions and is never
// drawn larger than its own size. Tiles are plain rectangles of tileColor so that white and
// transparent pictures show their edges.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class PictureSheet : public engine::Component {
 public:
  int columns = 12;
  float spacing = 8.0f;  // between tiles, canvas units
  float captionHeight = 24.0f;
  int captionFontSize = 16;
  glm::vec4 tileColor{1.0f, 1.0f, 1.0f, 0.35f};

  void Reflect(engine::Reflector& r) override;
  void Start() override;
  // Arranges the tiles once the sheet has been laid out, and again when its size changes.
  void LateUpdate() override;

 private:
  struct Tile {
    engine::Ref<engine::GameObject> tile, picture, caption;
  };
  void Arrange(glm::vec2 sheet);
  void Fit(const Tile& tile, glm::vec2 tileSize) const;

  std::vector<Tile> tiles_;
  glm::vec2 arrangedFor_{0.0f};
};

}  // namespace game
