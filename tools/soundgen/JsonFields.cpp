/*
 * Reads the fields of one JSON object and remembers each key it hands out. Required reads pass
 * through Field, which fills read_, and RejectUnknown later compares the object's keys with that
 * set.
 */
#include "JsonFields.h"

#include <fmt/format.h>

#include "RecipeError.h"

namespace soundgen {

double CheckedNumber(const nlohmann::json& value, const std::string& path, double min, double max) {
  const double number = engine::JsonCursor(value, path, kRecipeWording).Number();
  // Both bounds are allowed, and the negated test also refuses NaN.
  if (!(number >= min && number <= max)) {
    throw RecipeError(path, fmt::format("{} is out of range (allowed {} to {})", number, min, max));
  }
  return number;
}

JsonFields::JsonFields(const nlohmann::json& value, std::string path) : fields_(value, std::move(path), kRecipeWording) {
  fields_.ExpectObject();
}

engine::JsonCursor JsonFields::Field(const std::string& key) {
  engine::JsonCursor field = fields_.At(key);
  read_.insert(key);
  return field;
}

double JsonFields::Number(const std::string& key, double min, double max) {
  return CheckedNumber(Value(key), PathOf(key), min, max);
}

// The fallback is returned without a range check, so it may lie outside min..max.
double JsonFields::Number(const std::string& key, double min, double max, double fallback) {
  return Has(key) ? Number(key, min, max) : fallback;
}

std::string JsonFields::String(const std::string& key) { return Field(key).String(); }

std::string JsonFields::String(const std::string& key, const std::string& fallback) {
  return Has(key) ? String(key) : fallback;
}

bool JsonFields::Bool(const std::string& key, bool fallback) { return Has(key) ? Field(key).Bool() : fallback; }

// The result refers into the recipe's JSON, which must outlive it.
const nlohmann::json& JsonFields::Object(const std::string& key) {
  const engine::JsonCursor field = Field(key);
  field.ExpectObject();
  return field.node();
}

const nlohmann::json& JsonFields::Array(const std::string& key) {
  const engine::JsonCursor field = Field(key);
  field.ExpectArray();
  return field.node();
}

// Call this after the last read: a field not read yet counts as unknown, and asking Has alone does
// not mark it.
void JsonFields::RejectUnknown() const {
  fields_.ExpectKeys([this](const std::string& key) { return read_.contains(key); });
}

}  // namespace soundgen
