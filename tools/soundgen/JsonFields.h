#pragma once
// Typed, checked access to the fields of one JSON object in a recipe. Every problem becomes a
// RecipeError naming the field's path ("instruments.lead.envelope.attack"), and RejectUnknown()
// turns a misspelt field into an error instead of a silently ignored setting.
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "engine/base/JsonCursor.h"

namespace soundgen {

// A recipe's words: fields, and what was found where something else was expected.
inline constexpr engine::JsonWording kRecipeWording{.missing = "missing field ",
                                                    .unknown = "unknown field ",
                                                    .object = "an object ({ ... })",
                                                    .array = "a list ([ ... ])",
                                                    .found = engine::JsonWording::Found::Described};

class JsonFields {
 public:
  // Throws RecipeError if value is not an object.
  JsonFields(const nlohmann::json& value, std::string path);

  bool Has(const std::string& key) const { return fields_.Has(key); }
  // A required number in [min, max].
  double Number(const std::string& key, double min, double max);
  // An optional number in [min, max], fallback when absent.
  double Number(const std::string& key, double min, double max, double fallback);
  std::string String(const std::string& key);
  std::string String(const std::string& key, const std::string& fallback);
  bool Bool(const std::string& key, bool fallback);
  // The raw value of a required field, for callers that accept several shapes.
  const nlohmann::json& Value(const std::string& key) { return Field(key).node(); }
  const nlohmann::json& Object(const std::string& key);
  const nlohmann::json& Array(const std::string& key);

  std::string PathOf(const std::string& key) const { return fields_.MemberPath(key); }
  const std::string& Path() const { return fields_.path(); }
  void RejectUnknown() const;

 private:
  // The required field, marked as read.
  engine::JsonCursor Field(const std::string& key);

  engine::JsonCursor fields_;
  std::set<std::string> read_;
};

// A value that is not a field of an object (an array item, a map entry) checked as a number in
// [min, max].
double CheckedNumber(const nlohmann::json& value, const std::string& path, double min, double max);

}  // namespace soundgen
