/*
 * Turns a canvas object's child pictures into a grid of captioned tiles. Start wraps each picture
 * in a tile and records the three objects; LateUpdate waits until the sheet has a size, then has
 * Arrange place the tiles and Fit scale each picture inside its own. The size last arranged for is
 * remembered, so the work is repeated only when the sheet's size changes.
 */
#include "game/gallery/PictureSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gallery/GalleryLabel.h"

namespace game {
namespace {

// Makes anchoredPosition the offset of the object's lower-left corner from the parent's, and
// sizeDelta its size. A missing rectangle is added.
engine::RectTransform* CornerPlaced(engine::GameObject& o) {
  auto* rect = o.GetComponent<engine::RectTransform>();
  if (!rect) rect = o.AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
  return rect;
}

}  // namespace

void PictureSheet::Reflect(engine::Reflector& r) {
  r.Field("columns", columns);
  r.Field("spacing", spacing);
  r.Field("captionHeight", captionHeight);
  r.Field("captionFontSize", captionFontSize);
  r.Field("tileColor", tileColor);
}

// The picture moves onto a new tile object, its caption beside it, so the tile draws first.
void PictureSheet::Start() {
  // Collected first, because the loop below adds tiles to this same child list and takes pictures
  // out of it.
  std::vector<engine::GameObject*> pictures;
  for (size_t i = 0; i < gameObject().childCount(); ++i) pictures.push_back(gameObject().child(i));
  GalleryLabelStyle style;
  style.fontSize = captionFontSize;
  // MakeGalleryLabel anchors to the lower-left corner, so this pivot puts the caption along the
  // tile's bottom edge.
  style.pivot = glm::vec2(0.0f);
  style.alignment = engine::TextAnchor::MiddleCenter;
  for (engine::GameObject* picture : pictures) {
    engine::GameObject* tile = engine::GameObject::Create("tile " + picture->name, &gameObject());
    CornerPlaced(*tile);
    auto* backing = tile->AddComponent<engine::Image>();
    backing->color = tileColor;
    backing->raycastTarget = false;
    picture->SetParent(tile, false);
    tiles_.push_back({tile, picture, MakeGalleryLabel(*tile, picture->name, style)});
  }
}

void PictureSheet::LateUpdate() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  const glm::vec2 sheet = rect->size();
  // An empty tile list would give zero rows to divide by. A change of columns or spacing alone
  // does not pass this test; it takes effect with the next change of size.
  if (sheet.x <= 0 || sheet.y <= 0 || sheet == arrangedFor_ || tiles_.empty() || columns < 1) return;
  Arrange(sheet);
  arrangedFor_ = sheet;
}

void PictureSheet::Arrange(glm::vec2 sheet) {
  // A partly filled last row counts as a whole one: 25 tiles in 12 columns need 3 rows.
  const float rows = std::ceil(float(tiles_.size()) / float(columns));
  // Spacing lies only between tiles: a width of 1000 with 12 columns and spacing 8 leaves 912, or
  // 76 for each tile.
  const glm::vec2 size((sheet.x - (columns - 1) * spacing) / columns, (sheet.y - (rows - 1) * spacing) / rows);
  for (size_t i = 0; i < tiles_.size(); ++i) {
    // A tile that is gone leaves its cell empty, and the others keep their places.
    if (!tiles_[i].tile) continue;
    // Tile 14 of a sheet with 12 columns lands in column 2 of row 1, both counted from 0.
    const float column = float(i % size_t(columns)), row = float(i / size_t(columns));
    auto* rect = tiles_[i].tile->GetComponent<engine::RectTransform>();
    // Rows run down from the sheet's top edge.
    rect->anchoredPosition = {column * (size.x + spacing), sheet.y - (row + 1) * size.y - row * spacing};
    rect->sizeDelta = size;
    Fit(tiles_[i], size);
  }
}

void PictureSheet::Fit(const Tile& tile, glm::vec2 tileSize) const {
  if (tile.caption) tile.caption->GetComponent<engine::RectTransform>()->sizeDelta = {tileSize.x, captionHeight};
  if (!tile.picture) return;
  auto* image = tile.picture->GetComponent<engine::Image>();
  const engine::Texture* texture = image ? image->spriteTexture() : nullptr;
  if (!texture) return;
  const glm::vec2 room(tileSize.x, tileSize.y - captionHeight);
  const glm::vec2 own(float(texture->width()), float(texture->height()));
  // The 1 keeps small pictures at their own size. A picture of 200 x 100 in a room of 100 x 80
  // gets the smallest of 1, 0.5 and 0.8, and so becomes 100 x 50.
  const float scale = std::min({1.0f, room.x / own.x, room.y / own.y});
  auto* rect = CornerPlaced(*tile.picture);
  // The anchors stay in the tile's corner while the pivot moves to the picture's centre, so the
  // position below is the middle of the room above the caption.
  rect->pivot = glm::vec2(0.5f);
  rect->anchoredPosition = {tileSize.x * 0.5f, captionHeight + room.y * 0.5f};
  rect->sizeDelta = own * scale;
}

}  // namespace game
