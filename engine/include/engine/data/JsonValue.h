#pragma once
// Conversions between JSON values and the field kinds of Reflect, shared by the scene reader and
// writer and the record reader. Decode returns false, leaving out untouched, when the value does
// not have the expected shape: bools are true/false, whole numbers must be integral and fit an
// int, vectors are arrays of numbers of their size, quaternions are [x, y, z, w] (made unit
// length) or three Euler degrees, and a vec4 may also be a colour "#RRGGBB" or "#RRGGBBAA".
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/res/AssetFile.h"
#include "engine/scene/Transform.h"

namespace engine {

// Scene and prefab files keep the order of their keys (components run in file order).
using Json = nlohmann::ordered_json;

namespace json_value {

// A parse error's text without the library's own tag, "[json.exception.parse_error.101] ".
std::string_view WithoutLibraryTag(std::string_view what);
// The file's JSON, as Json (keys in file order) or as nlohmann::json; nullopt with error set
// ("scenes/3.json: not valid JSON: parse error at line 4, column 2: ...") when it does not parse.
template <class J = Json>
std::optional<J> ParseFile(const AssetFile& file, std::string& error) {
  try {
    return J::parse(file.bytes);
  } catch (const typename J::parse_error& e) {
    error = fmt::format("{}: not valid JSON: {}", file.file, WithoutLibraryTag(e.what()));
    return std::nullopt;
  }
}
std::optional<glm::vec4> ParseHexColour(const std::string& text);
// Floats as their shortest decimal text reads back to the same float ("0.1", not
// "0.10000000149011612"), so written files stay readable.
double ReadableFloat(float value);
// JSON text indented for people: objects and long lists one item a line, short lists of numbers
// or texts on one line ("position": [0, 1.5, 0]). Ends with a line feed.
std::string Readable(const Json& j);
// "the text \"fast\"", "the number 2.5", "[1,2]", for messages.
template <class J>
std::string Describe(const J& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return j.template get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string: return fmt::format("the text {}", j.dump());
    case nlohmann::json::value_t::array:
    case nlohmann::json::value_t::object: {
      // Short values are shown whole: "[1,2,\"3\"]" says more than "an array of 3 items".
      std::string text = j.dump();
      if (text.size() <= 40) return text;
      return j.is_array() ? fmt::format("an array of {} items", j.size()) : std::string("an object");
    }
    default: return fmt::format("the number {}", j.dump());
  }
}

template <class J>
bool Decode(const J& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.template get<bool>();
  return true;
}

template <class J>
bool Decode(const J& j, std::int64_t& out) {
  if (j.is_number_unsigned()) {
    if (j.template get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())) return false;
    out = j.template get<std::int64_t>();
    return true;
  }
  if (j.is_number_integer()) {
    out = j.template get<std::int64_t>();
    return true;
  }
  if (!j.is_number_float()) return false;
  double d = j.template get<double>();
  if (std::trunc(d) != d || std::abs(d) > 9.0e15) return false;
  out = static_cast<std::int64_t>(d);
  return true;
}

template <class J>
bool Decode(const J& j, int& out) {
  std::int64_t wide = 0;
  if (!Decode(j, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(wide);
  return true;
}

template <class J>
bool Decode(const J& j, double& out) {
  if (!j.is_number()) return false;
  out = j.template get<double>();
  return true;
}

template <class J>
bool Decode(const J& j, float& out) {
  double wide = 0;
  if (!Decode(j, wide) || std::abs(wide) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(wide);
  return true;
}

template <class J>
bool Decode(const J& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.template get<std::string>();
  return true;
}

template <class J, int N>
bool DecodeNumbers(const J& j, glm::vec<N, float>& out) {
  if (!j.is_array() || j.size() != N) return false;
  glm::vec<N, float> read;
  for (int i = 0; i < N; ++i)
    if (!Decode(j[i], read[i])) return false;
  out = read;
  return true;
}

template <class J>
bool Decode(const J& j, glm::vec2& out) { return DecodeNumbers(j, out); }
template <class J>
bool Decode(const J& j, glm::vec3& out) { return DecodeNumbers(j, out); }
template <class J>
bool Decode(const J& j, glm::vec4& out) {
  if (j.is_string()) {
    auto colour = ParseHexColour(j.template get<std::string>());
    if (colour) out = *colour;
    return colour.has_value();
  }
  return DecodeNumbers(j, out);
}

template <class J>
bool Decode(const J& j, glm::quat& out) {
  glm::vec3 euler;
  if (DecodeNumbers(j, euler)) {
    out = QuatFromEuler(euler);
    return true;
  }
  glm::vec4 xyzw;
  if (!DecodeNumbers(j, xyzw)) return false;
  float length = glm::length(xyzw);
  if (length < 1e-6f) return false;
  // Hand-written quaternions are seldom exactly unit length; written ones are left bit for bit.
  if (std::abs(length - 1.0f) > 1e-4f) xyzw /= length;
  out = glm::quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
  return true;
}

// What Decode expects, for messages.
inline const char* Expected(const bool&) { return "true or false"; }
inline const char* Expected(const int&) { return "a whole number"; }
inline const char* Expected(const std::int64_t&) { return "a whole number"; }
inline const char* Expected(const float&) { return "a number"; }
inline const char* Expected(const double&) { return "a number"; }
inline const char* Expected(const std::string&) { return "a text"; }
inline const char* Expected(const glm::vec2&) { return "an array of 2 numbers"; }
inline const char* Expected(const glm::vec3&) { return "an array of 3 numbers"; }
inline const char* Expected(const glm::vec4&) { return "an array of 4 numbers or a colour \"#RRGGBB\""; }
inline const char* Expected(const glm::quat&) { return "[x, y, z, w] or three Euler degrees"; }

inline Json Encode(bool v) { return v; }
inline Json Encode(int v) { return v; }
// Whole numbers are written without ".0": [0, 90, 0] reads back the same and reads better.
inline Json Encode(float v) {
  if (std::trunc(v) == v && std::abs(v) < 1e9f) return static_cast<std::int64_t>(v);
  return ReadableFloat(v);
}
inline Json Encode(double v) { return v; }
inline Json Encode(const std::string& v) { return v; }
template <int N>
Json Encode(const glm::vec<N, float>& v) {
  Json out = Json::array();
  for (int i = 0; i < N; ++i) out.push_back(Encode(v[i]));
  return out;
}
inline Json Encode(const glm::quat& q) { return Encode(glm::vec4(q.x, q.y, q.z, q.w)); }

}  // namespace json_value
}  // namespace engine
