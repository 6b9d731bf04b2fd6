/*
 * Loads a picture's pixels and, if a JSON record lies beside it, the text boxes in that record,
 * then turns them into measured lines. Load must run before Lines, because it sets the flag by
 * which Lines chooses between measuring the recorded boxes and searching the pixels for label
 * colours.
 */
#include "Screenshot.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace contrast {

bool ParseTextBoxes(const std::string& json, int width, int height, std::vector<TextBox>& out, std::string& error) {
  // With exceptions off, malformed JSON comes back as a discarded value, which the next test
  // refuses.
  const nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
  if (record.is_discarded() || !record.is_object() || !record.contains("texts") || !record["texts"].is_array()) {
    error = "not a record of text boxes";
    return false;
  }
  if (record.value("width", 0) != width || record.value("height", 0) != height) {
    error = "its text boxes are for a " + std::to_string(record.value("width", 0)) + " x " +
            std::to_string(record.value("height", 0)) + " screen, the picture is " + std::to_string(width) + " x " +
            std::to_string(height);
    return false;
  }
  // Cleared only once the record is accepted, so a refused one leaves the caller's boxes as they
  // were.
  out.clear();
  for (const nlohmann::json& t : record["texts"]) {
    if (!t.is_object()) continue;
    TextBox box{t.value("x", 0), t.value("y", 0), t.value("width", 0), t.value("height", 0),
                t.value("color", std::string()), t.value("text", std::string()), t.value("under", std::string())};
    if (const auto outline = t.find("outline"); outline != t.end() && outline->is_object()) {
      box.outlineWidth = outline->value("width", 0.0f);
      box.outlineColour = outline->value("color", std::string());
    }
    // A missing width or height was read as 0, so such an entry is dropped here.
    if (box.width > 0 && box.height > 0) out.push_back(std::move(box));
  }
  return true;
}

bool Screenshot::Load(const std::string& file, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The final 3 forces RGB whatever the file holds, matching Image's three bytes a pixel.
  unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 3);
  if (!pixels) {
    error = "cannot read " + file;
    return false;
  }
  image = Image{w, h, std::vector<unsigned char>(pixels, pixels + size_t(w) * h * 3)};
  stbi_image_free(pixels);
  // Appended to the full name: "a.png" gives "a.png.text.json".
  const std::string record = file + ".text.json";
  hasTextBoxes = std::filesystem::exists(record);
  if (!hasTextBoxes) return true;
  std::ifstream in(record, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!ParseTextBoxes(text.str(), w, h, boxes, error)) {
    error = record + ": " + error;
    return false;
  }
  return true;
}

std::vector<TextLine> Screenshot::Lines(const std::vector<std::string>& labelColours) const {
  // A valid record with no texts yields no lines; it doesn't fall back to the guess.
  return hasTextBoxes ? MeasureTextBoxes(image, boxes) : FindTextLines(image, labelColours);
}

}  // namespace contrast
