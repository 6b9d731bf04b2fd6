/*
 * Wraps one JSON object so that each field is type-checked as it is read and failures are thrown
 * with the field's path. The typed getters go through Value(), which also records the key in
 * read_. RejectUnknown() compares the object's keys with that record, so it must be called after
 * all the reads, including those of optional fields.
 */
#include "JsonFields.h"

#include <fmt/format.h>

#include "RecipeError.h"

namespace soundgen {

std::string DescribeType(const nlohmann::json& value) {
  if (value.is_number()) return "a number";
  if (value.is_string()) return fmt::format("the string \"{}\"", value.get<std::string>());
  if (value.is_boolean()) return "true/false";
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  return "null";
}

double CheckedNumber(const nlohmann::json& value, const std::string& path, double min, double max) {
  if (!value.is_number()) throw RecipeError(path, "expected a number, found " + DescribeType(value));
  double number = value.get<double>();
  // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
  if (!(number >= min && number <= max)) {
    throw RecipeError(path, fmt::format("{} is out of range (allowed {} to {})", number, min, max));
  }
  return number;
}

// Only a reference to the JSON is kept, so the value must outlive this object.
JsonFields::JsonFields(const nlohmann::json& value, std::string path)
    : value_(value), path_(std::move(path)) {
  if (!value_.is_object()) {
    throw RecipeError(path_, "expected an object ({ ... }), found " + DescribeType(value_));
  }
}

bool JsonFields::Has(const std::string& key) const { return value_.contains(key); }

std::string JsonFields::PathOf(const std::string& key) const {
  return path_.empty() ? key : path_ + "." + key;
}

// A missing field is reported against the enclosing object's path. The key counts as read before
// its type is checked; Has() alone does not mark it.
const nlohmann::json& JsonFields::Value(const std::string& key) {
  auto found = value_.find(key);
  if (found == value_.end()) throw RecipeError(path_, "missing field \"" + key + "\"");
  read_.insert(key);
  return *found;
}

double JsonFields::Number(const std::string& key, double min, double max) {
  return CheckedNumber(Value(key), PathOf(key), min, max);
}

// The fallback is returned without a range check, so it may lie outside min..max as a marker for
// "not given".
double JsonFields::Number(const std::string& key, double min, double max, double fallback) {
  return Has(key) ? Number(key, min, max) : fallback;
}

std::string JsonFields::String(const std::string& key) {
  const nlohmann::json& value = Value(key);
  if (!value.is_string()) {
    throw RecipeError(PathOf(key), "expected a string, found " + DescribeType(value));
  }
  return value.get<std::string>();
}

std::string JsonFields::String(const std::string& key, const std::string& fallback) {
  return Has(key) ? String(key) : fallback;
}

bool JsonFields::Bool(const std::string& key, bool fallback) {
  // A field that is present but null is not absent: it skips the fallback and fails the type check
  // below.
  if (!Has(key)) return fallback;
  const nlohmann::json& value = Value(key);
  if (!value.is_boolean()) {
    throw RecipeError(PathOf(key), "expected true or false, found " + DescribeType(value));
  }
  return value.get<bool>();
}

const nlohmann::json& JsonFields::Object(const std::string& key) {
  const nlohmann::json& value = Value(key);
  if (!value.is_object()) {
    throw RecipeError(PathOf(key), "expected an object ({ ... }), found " + DescribeType(value));
  }
  return value;
}

const nlohmann::json& JsonFields::Array(const std::string& key) {
  const nlohmann::json& value = Value(key);
  if (!value.is_array()) {
    throw RecipeError(PathOf(key), "expected a list ([ ... ]), found " + DescribeType(value));
  }
  return value;
}

// Looks at this object's own keys only; nested objects need their own JsonFields and their own
// call.
void JsonFields::RejectUnknown() const {
  for (const auto& [key, unused] : value_.items()) {
    if (!read_.contains(key)) throw RecipeError(path_, "unknown field \"" + key + "\"");
  }
}

}  // namespace soundgen
