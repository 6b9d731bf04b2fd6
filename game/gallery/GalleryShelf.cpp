/*
 * Lays out one row of exhibits, once, at start. The number of children gives the row's width, from
 * which each child's place follows, and the title and the plinth use the same width afterwards.
 * Positions are worked out in the shelf's own space; labels get theirs turned into world
 * directions, because WorldLabel adds its offset to the target's world position.
 */
#include "game/gallery/GalleryShelf.h"

#include <algorithm>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/gallery/GalleryLabel.h"
#include "game/gallery/WorldLabel.h"

namespace game {
namespace {


engine::MeshRenderer* ExhibitRenderer(engine::GameObject& exhibit) {
  return exhibit.GetComponentInChildren<engine::MeshRenderer>(true);
}

}  // namespace

void GalleryShelf::Reflect(engine::Reflector& r) {
  r.Field("title", title);
  r.Field("cellSize", cellSize);
  r.Field("gap", gap);
  r.Field("labels", labels);
  r.Field("plinth", plinth);
  r.Field("captionFontSize", captionFontSize);
  r.Field("captionWidth", captionWidth);
  r.Field("titleFontSize", titleFontSize);
  r.Field("titleWidth", titleWidth);
}

void GalleryShelf::Start() {
  // Collected before any label is made, so that a label cannot count as an exhibit.
  std::vector<engine::GameObject*> exhibits;
  for (size_t i = 0; i < gameObject().childCount(); ++i) exhibits.push_back(gameObject().child(i));
  const float pitch = cellSize.x + gap;
  // Each pitch includes one gap, and the last cell needs none: three cells of 2.5 with gaps of 0.5
  // make 8.5.
  const float rowWidth = exhibits.size() * pitch - gap;
  // In that row of three, x comes out as 3, 0 and -3.
  for (size_t i = 0; i < exhibits.size(); ++i) {
    // Seen from the front, where the exhibits face, the shelf's -X runs from left to right.
    const float x = rowWidth * 0.5f - (float(i) + 0.5f) * pitch + gap * 0.5f;
    Place(*exhibits[i], x);
    Caption(*exhibits[i], x);
  }
  Title(rowWidth);
  StretchPlinth(rowWidth);
}

// The model's resting bounds decide the scale; the exhibit's origin moves so that the scaled
// bounds stand centred in the cell on the shelf's floor.
void GalleryShelf::Place(engine::GameObject& exhibit, float x) const {
  engine::Transform& t = exhibit.transform();
  t.localPosition = {x, 0.0f, 0.0f};
  engine::MeshRenderer* renderer = ExhibitRenderer(exhibit);
  const engine::Model* model = renderer ? renderer->loadedModel() : nullptr;
  // Without a loaded model the exhibit keeps its scale and stands with its origin at the cell's
  // centre.
  if (!model) return;
  const engine::Bounds bounds = model->bounds();
  // A flat model has no extent along one axis; the lower limit keeps the division below finite.
  const glm::vec3 size = glm::max(bounds.max - bounds.min, glm::vec3(1e-3f));
  const glm::vec3 fit = cellSize / size;
  // The tightest axis decides, which keeps the proportions: a model of 1 x 5 x 2 in a cell of 2.5
  // gives 2.5, 0.5 and 1.25, so the scale is 0.5.
  const float scale = std::min({fit.x, fit.y, fit.z});
  t.localScale = glm::vec3(scale);
  const glm::vec3 footing(bounds.center().x, bounds.min.y, bounds.center().z);
  // The footing is in the model's own space, so it must be scaled and rotated before it can shift
  // the position.
  t.localPosition -= t.localRotation * (footing * scale);
}

void GalleryShelf::Caption(const engine::GameObject& exhibit, float x) const {
  if (!labels) return;
  GalleryLabelStyle style;
  style.fontSize = captionFontSize;
  style.size = {captionWidth, captionFontSize * 1.6f};
  engine::GameObject* caption = MakeGalleryLabel(*labels, exhibit.name, style);
  auto* follow = caption->AddComponent<WorldLabel>();
  follow->target = &gameObject();
  // The point lies on the floor at the cell's front edge, and the style's top-centre pivot hangs
  // the text below it. The direction is converted only once, so the label follows a shelf that
  // moves but not one that turns later.
  follow->offset = transform().TransformDirection(glm::vec3(x, 0.0f, cellSize.z * 0.5f));
}

// The plinth keeps its height and thickness and takes the row's length and depth, one gap wider
// all round.
void GalleryShelf::StretchPlinth(float rowWidth) const {
  if (!plinth) return;
  engine::Transform& t = plinth->transform();
  const glm::vec3 centre = transform().position();
  t.SetPosition({centre.x, t.position().y, centre.z});
  t.SetRotation(transform().rotation());
  // The plinth's box has size 1, so its scale is its length: a row of 8.5 with gaps of 0.5 gives
  // 9.5.
  t.localScale.x = rowWidth + 2 * gap;
  t.localScale.z = cellSize.z + gap;
}

void GalleryShelf::Title(float rowWidth) const {
  if (!labels || title.empty()) return;
  GalleryLabelStyle style;
  style.fontSize = titleFontSize;
  style.size = {titleWidth, titleFontSize * 2.6f};
  // With the pivot at the right middle, the title ends at its point and extends away from the row.
  style.pivot = {1.0f, 0.5f};
  style.alignment = engine::TextAnchor::MiddleRight;
  style.bold = true;
  engine::GameObject* heading = MakeGalleryLabel(*labels, title, style);
  auto* follow = heading->AddComponent<WorldLabel>();
  follow->target = &gameObject();
  follow->offset = transform().TransformDirection(glm::vec3(rowWidth * 0.5f + gap, cellSize.y * 0.4f, 0.0f));
}

}  // namespace game
