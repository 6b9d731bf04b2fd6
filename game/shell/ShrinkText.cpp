#include "game/shell/ShrinkText.h"

namespace game {

engine::TextLayoutResult ShrinkText::Fit(const std::u32string& codepoints, engine::Font& face,
                                         const engine::Rect& rect) {
  engine::TextLayoutResult layout = UseFitSettings(codepoints, face, rect);
  visibleLines_ = static_cast<int>(layout.lines.size());
  return layout;
}

engine::TextLayoutResult ShrinkText::UseFitSettings(const std::u32string& codepoints, engine::Font& face,
                                                    const engine::Rect& rect) const {
  if (!bestFit) return LayoutAt(codepoints, face, rect, fontSize);
  if (maxSize < minSize) return {};
  // Only vertical room decides: a size counts once every character is on a line that shows,
  // whether or not an unwrapped line runs past the right edge.
  engine::TextLayoutResult layout;
  for (int size = maxSize; size >= minSize; --size) {
    layout = LayoutAt(codepoints, face, rect, size);
    if (layout.visibleCharacters == codepoints.size()) break;
  }
  return layout;
}

}  // namespace game
