#include "game/home/PriceText.h"

#include "engine/ui/Text.h"

namespace game {

void PriceText::Show(engine::Text& price, bool affordable) {
  price.color = affordable ? kAffordableColor : kUnaffordableColor;
  if (affordable) {
    price.outlineWidth = engine::Text::kAutomaticOutline;
    price.outlineColor = engine::Text::kDefaultOutlineColor;
    return;
  }
  // As wide as the automatic rim of a light label of the same size (canvas units).
  price.outlineWidth = float(price.bestFit ? price.maxSize : price.fontSize) * engine::Text::kAutomaticOutlineShare;
  price.outlineColor = kAffordableColor;
}

}  // namespace game
