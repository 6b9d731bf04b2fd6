/*
 * Holds the parts of the JSON conversions that need no template: trimming parser messages, reading
 * hex colours, shortening floats and laying out text. Readable starts AppendReadable at depth 0,
 * which calls itself for nested items and uses AppendInline for what fits on one line.
 */
#include "engine/data/JsonValue.h"

#include <algorithm>
#include <charconv>

namespace engine::json_value {

// The result is a view into the caller's text and must not outlive it.
std::string_view WithoutLibraryTag(std::string_view what) {
  if (size_t tag = what.find("] "); what.starts_with("[json.exception") && tag != std::string_view::npos)
    what.remove_prefix(tag + 2);
  return what;
}

std::optional<glm::vec4> ParseHexColour(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 1 and stays so for the seven-character form: "#FF8000" gives about (1, 0.502,
  // 0, 1).
  glm::vec4 colour(1.0f);
  for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    // from_chars stops without an error at a bad second digit, as in "1G", so the end position is
    // checked too.
    if (ec != std::errc() || end != text.data() + i + 2) return std::nullopt;
    colour[static_cast<int>(channel)] = static_cast<float>(value) / 255.0f;
  }
  return colour;
}

double ReadableFloat(float value) {
  if (value == 0.0f) return 0.0;  // no "-0.0" in files
  if (!std::isfinite(value)) return value;
  // Formatting the float itself gives the short digits; widening it to double first would bring
  // out the long tail.
  std::string shortest = fmt::format("{}", value);
  double out = value;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), out);
  return out;
}

namespace {

bool IsFlat(const Json& j) {
  if (!j.is_array()) return !j.is_object();
  return std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_primitive(); });
}

// Puts a space after each comma, which dump() does not do without indentation.
void AppendInline(const Json& j, std::string& out) {
  if (!j.is_array()) {
    out += j.dump();
    return;
  }
  out += '[';
  for (size_t i = 0; i < j.size(); ++i) {
    if (i) out += ", ";
    AppendInline(j[i], out);
  }
  out += ']';
}

void AppendReadable(const Json& j, int depth, std::string& out) {
  // Short flat arrays (vectors, colours, lists of numbers) stay on one line; the rest is indented.
  std::string line;
  if (IsFlat(j) || (j.is_array() && std::all_of(j.begin(), j.end(), IsFlat))) AppendInline(j, line);
  if (!line.empty() && line.size() <= 80) {
    out += line;
    return;
  }
  std::string indent(2 * (depth + 1), ' ');
  bool isObject = j.is_object();
  // An empty object arrives here because IsFlat refuses objects; an empty array was already
  // written inline.
  if (j.empty()) {
    out += isObject ? "{}" : "[]";
    return;
  }
  out += isObject ? "{\n" : "[\n";
  size_t i = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++i) {
    out += indent;
    // Dumping the key as a JSON value adds its quotes and escapes.
    if (isObject) out += Json(it.key()).dump() + ": ";
    AppendReadable(*it, depth + 1, out);
    out += i + 1 < j.size() ? ",\n" : "\n";
  }
  out += std::string(2 * depth, ' ') + (isObject ? "}" : "]");
}

}  // namespace

std::string Readable(const Json& j) {
  std::string out;
  AppendReadable(j, 0, out);
  return out + "\n";
}

}  // namespace engine::json_value
