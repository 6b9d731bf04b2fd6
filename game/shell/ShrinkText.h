#pragma once
// A text label that keeps its whole text visible by lowering its font size. With bestFit on it
// lays the text out at maxSize, maxSize − 1, … down to minSize and keeps the first size at which
// every character of the text shows (an empty text shows at maxSize); when none does, the layout
// at minSize stays, cut as the label's overflow settings say. With bestFit off the font size is
// never changed. Drawing is the engine text's own; only the choice of size differs.
#include "engine/ui/Text.h"

namespace game {

class ShrinkText : public engine::Text {
 public:
  // Lines the text occupied at its latest layout.
  int VisibleLines() const { return visibleLines_; }
  void SetVisibleLines(int lines) { visibleLines_ = lines; }

 protected:
  engine::TextLayoutResult Fit(const std::u32string& codepoints, engine::Font& face,
                               const engine::Rect& rect) override;

 private:
  engine::TextLayoutResult UseFitSettings(const std::u32string& codepoints, engine::Font& face,
                                          const engine::Rect& rect) const;

  int visibleLines_ = 0;
};

}  // namespace game
