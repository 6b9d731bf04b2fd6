/*
 * Turns the fields of one JSON object into numbers, vectors, colours and child readers. Plain
 * lookups go through a strict cursor whose errors Checked rewrites, while ranges, vectors and
 * colours are tested here and reported through Fail, so both routes end in a RecipeError carrying
 * the file. Object and Element start a child reader with a longer path, which is how an error deep
 * in a recipe knows its place. Readers keep a reference to the JSON, not a copy, so the document
 * must outlive them.
 */
#include "RecipeFields.h"

#include "RecipeError.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace modelgen {
namespace {

using Json = nlohmann::ordered_json;

// A recipe's words: fields, known fields listed, and the value that was written.
constexpr engine::JsonWording kRecipeWording{.unknown = "unknown field ",
                                             .listKnown = true,
                                             .array = "a list",
                                             .found = engine::JsonWording::Found::Written};

// Takes a channel in 0..1. The curve is straight near black and a power above: byte 10 (0.0392) is
// divided by 12.92, byte 11 (0.0431) takes the power.
float SrgbToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// fields_ is built from the members because path has been moved from by then, so object_ and path_
// must stay declared before it in the class.
RecipeFields::RecipeFields(const Json& object, std::string path, std::string file)
    : object_(object), path_(std::move(path)), file_(std::move(file)), fields_(object_, path_, kRecipeWording) {
  Checked([&] { fields_.ExpectObject(); });
}

// decltype(read()) keeps a reference a reference. The lambdas in Get and List must declare const
// Json& as their result, or they would copy the node and the caller would hold a dead temporary.
template <class Read>
auto RecipeFields::Checked(Read read) const -> decltype(read()) {
  try {
    return read();
  } catch (const engine::JsonError& error) {
    throw RecipeError(file_, error.what());
  }
}

// A key written as null counts as present, so it goes to the typed read, not to the fallback.
bool RecipeFields::Has(const std::string& key) const { return object_.contains(key); }

const Json& RecipeFields::Get(const std::string& key) const {
  return Checked([&]() -> const Json& { return fields_.At(key).node(); });
}

float RecipeFields::Number(const std::string& key) const {
  return static_cast<float>(Checked([&] { return fields_.At(key).Number(); }));
}

float RecipeFields::Number(const std::string& key, float fallback) const {
  return Has(key) ? Number(key) : fallback;
}

float RecipeFields::PositiveNumber(const std::string& key, float fallback) const {
  float value = Number(key, fallback);
  // Negated so that NaN fails too. The fallback is tested as well, so it must be positive.
  if (!(value > 0.0f)) Fail(path_ + "." + key, "must be greater than 0, got " + std::to_string(value));
  return value;
}

int RecipeFields::Integer(const std::string& key, int fallback, int min, int max) const {
  if (!Has(key)) return fallback;
  const Json& value = Get(key);
  // A whole number may be written as a decimal: 3.0 passes as 3, 3.5 is refused.
  if (!value.is_number_integer() && !(value.is_number() && std::floor(value.get<double>()) == value.get<double>()))
    Fail(path_ + "." + key, "expected a whole number, got " + value.dump());
  double number = value.get<double>();
  // Compared as a double before the cast, so 1e12 is reported instead of overflowing the int. The
  // fallback skips this test.
  if (number < min || number > max)
    Fail(path_ + "." + key, "must be between " + std::to_string(min) + " and " +
                                std::to_string(max) + ", got " + value.dump());
  return static_cast<int>(number);
}

bool RecipeFields::Flag(const std::string& key, bool fallback) const {
  return Has(key) ? Checked([&] { return fields_.At(key).Bool(); }) : fallback;
}

std::string RecipeFields::String(const std::string& key, const std::string& fallback) const {
  return Has(key) ? Checked([&] { return fields_.At(key).String(); }) : fallback;
}

glm::vec3 RecipeFields::ParseVec3(const Json& value, const std::string& where) const {
  if (!value.is_array() || value.size() != 3 ||
      !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); }))
    Fail(where, "expected a list of three numbers, got " + value.dump());
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

glm::vec3 RecipeFields::Vec3(const std::string& key, glm::vec3 fallback) const {
  return Has(key) ? ParseVec3(Get(key), path_ + "." + key) : fallback;
}

glm::vec3 RecipeFields::Scale(const std::string& key) const {
  if (!Has(key)) return glm::vec3(1.0f);
  const Json& value = Get(key);
  if (value.is_number()) return glm::vec3(value.get<float>());
  return ParseVec3(value, path_ + "." + key);
}

glm::vec3 RecipeFields::ParseColor(const Json& value, const std::string& where) const {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if ((text.size() == 7 || text.size() == 4) && text[0] == '#') {
      const bool isShort = text.size() == 4;
      glm::vec3 srgb;
      bool isValid = true;
      for (int channel = 0; channel < 3; ++channel) {
        // The short form uses each digit twice: the 5 in "#5b4" gives 5 * 16 + 5 = 85, or 0.333.
        // In "#5fbf4a" red is 5 * 16 + 15 = 95, or 0.373. A bad digit yields -1, which clears
        // isValid and leads to the Fail below.
        int high = HexDigit(text[1 + channel * (isShort ? 1 : 2)]);
        int low = isShort ? high : HexDigit(text[2 + channel * 2]);
        isValid = isValid && high >= 0 && low >= 0;
        srgb[channel] = static_cast<float>(high * 16 + low) / 255.0f;
      }
      if (isValid)
        return {SrgbToLinear(srgb.r), SrgbToLinear(srgb.g), SrgbToLinear(srgb.b)};
    }
  }
  Fail(where, "expected a colour like \"#5fbf4a\", got " + value.dump());
}

glm::vec3 RecipeFields::Color(const std::string& key, glm::vec3 fallback) const {
  return Has(key) ? ParseColor(Get(key), path_ + "." + key) : fallback;
}

const Json& RecipeFields::List(const std::string& key) const {
  return Checked([&]() -> const Json& {
    const engine::OrderedJsonCursor list = fields_.At(key);
    list.ExpectArray();
    return list.node();
  });
}

RecipeFields RecipeFields::Object(const std::string& key) const {
  return RecipeFields(Get(key), path_ + "." + key, file_);
}

// The index must be below the list's size. The element must itself be an object, which the child's
// constructor checks.
RecipeFields RecipeFields::Element(const std::string& key, std::size_t index) const {
  const Json& list = List(key);
  return RecipeFields(list.at(index), path_ + "." + key + "[" + std::to_string(index) + "]", file_);
}

void RecipeFields::AllowOnly(std::initializer_list<const char*> keys) const {
  // "_from" is the loader's note of the file a part came from; a comment is for the artist.
  Checked([&] { fields_.ExpectKeys(keys, {"_from", "comment"}); });
}

void RecipeFields::Fail(const std::string& where, const std::string& problem) const {
  throw RecipeError(file_, where + ": " + problem);
}

}  // namespace modelgen
