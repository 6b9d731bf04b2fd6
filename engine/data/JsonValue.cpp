#include "engine/data/JsonValue.h"

#include <charconv>

namespace engine::json_value {

std::optional<Json> ParseFile(const AssetFile& file, std::string& error) {
  try {
    return Json::parse(file.bytes);
  } catch (const Json::parse_error& e) {
    // what() starts with the library's own tag, "[json.exception.parse_error.101] ".
    std::string_view why = e.what();
    if (size_t tag = why.find("] "); why.starts_with("[json.exception") && tag != std::string_view::npos)
      why.remove_prefix(tag + 2);
    error = fmt::format("{}: not valid JSON: {}", file.file, why);
    return std::nullopt;
  }
}

std::optional<glm::vec4> ParseHexColour(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  glm::vec4 colour(1.0f);
  for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    if (ec != std::errc() || end != text.data() + i + 2) return std::nullopt;
    colour[static_cast<int>(channel)] = static_cast<float>(value) / 255.0f;
  }
  return colour;
}

double ReadableFloat(float value) {
  if (!std::isfinite(value)) return value;
  std::string shortest = fmt::format("{}", value);
  double out = value;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), out);
  return out;
}

}  // namespace engine::json_value
