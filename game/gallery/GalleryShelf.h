#pragma once
// One row of the gallery's exhibits. At start it sets its children side by side, centred on
// itself and in order from left to right as seen from the front (where the exhibits face, +Z):
// each child's model (its MeshRenderer, or the first one below it) is scaled to fit a cell of
// cellSize and stands on the shelf at the cell's centre. Every child gets a caption with its
// name under its cell, and the row gets its title beside its left end, as WorldLabels under
// `labels` (an object on a canvas); without `labels` there are no captions. A `plinth` (an object
// outside the shelf, a box of size 1) is stretched under the whole row.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class GalleryShelf : public engine::Component {
 public:
  std::string title;
  glm::vec3 cellSize{2.5f};  // width (x), height (y) and depth (z), world units
  float gap = 0.5f;          // between neighbouring cells
  engine::Ref<engine::GameObject> labels;
  engine::Ref<engine::GameObject> plinth;
  int captionFontSize = 18;
  float captionWidth = 190.0f;  // canvas units
  int titleFontSize = 28;
  float titleWidth = 300.0f;  // canvas units; a longer title takes two lines

  void Reflect(engine::Reflector& r) override;
  void Start() override;

 private:
  void Place(engine::GameObject& exhibit, float x) const;
  void Caption(const engine::GameObject& exhibit, float x) const;
  void Title(float rowWidth) const;
  void StretchPlinth(float rowWidth) const;
};

}  // namespace game
