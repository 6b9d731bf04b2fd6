#pragma once
// Where the frame's text was drawn, for tools that check screenshots (the contrast of every
// label against what lies behind it): each label that shows, in draw order, with its string,
// colour, outline and the screen rectangle of its glyphs in the picture's own pixels (from the
// top left), cut to its masks and to the screen.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class CanvasSystem;

// {"width", "height", "texts": [{"text", "object", "x", "y", "width", "height",
//   "color": "#rrggbb", "alpha", "outline": {"width", "color"}, "under"}]}; a label without an
// outline has width 0. "under" names the first graphic drawn later that lies, at least half
// opaque, over the whole box (a panel opened over the label, the dimming behind a card); a
// label that shows has none.
nlohmann::json TextBoxes(const CanvasSystem& canvases, int screenWidth, int screenHeight);

// Set to anything, every screenshot also gets `<file>.text.json` holding TextBoxes; unset,
// screenshots are written alone.
inline constexpr const char* kTextBoxesVariable = "PRICKLY_SCREENSHOT_TEXT";
bool WriteTextBoxes(const std::string& screenshotFile, std::string& error);

}  // namespace engine
