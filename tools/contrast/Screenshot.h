#pragma once
// One screenshot read for the contrast check: its pixels and, when the game wrote one beside it
// (`<file>.text.json`, see engine/ui/TextBoxes.h), the boxes where it drew its text.
#include <string>
#include <vector>

#include "TextContrast.h"

namespace contrast {

struct Screenshot {
  Image image;
  bool hasTextBoxes = false;
  std::vector<TextBox> boxes;

  // False with the reason when the picture cannot be read, or its record of text is broken or
  // belongs to a picture of another size.
  bool Load(const std::string& file, std::string& error);
  // The boxes' lines when the game recorded them; else the colour guess.
  std::vector<TextLine> Lines(const std::vector<std::string>& labelColours) const;
};

// The record's boxes; false with the reason when it is no such record or was written for a
// screen of another size than width × height.
bool ParseTextBoxes(const std::string& json, int width, int height, std::vector<TextBox>& out, std::string& error);

}  // namespace contrast
