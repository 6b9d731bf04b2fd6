#pragma once
// Typed, checked access to the fields of one JSON object in a recipe. Every problem becomes a
// RecipeError naming the field's path ("instruments.lead.envelope.attack"), and RejectUnknown()
// turns a misspelt field into an error instead of a silently ignored setting.
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace soundgen {

class JsonFields {
 public:
  // Throws RecipeError if value is not an object.
  JsonFields(const nlohmann::json& value, std::string path);

  bool Has(const std::string& key) const;
  // A required number in [min, max].
  double Number(const std::string& key, double min, double max);
  // An optional number in [min, max], fallback when absent.
  double Number(const std::string& key, double min, double max, double fallback);
  std::string String(const std::string& key);
  std::string String(const std::string& key, const std::string& fallback);
  bool Bool(const std::string& key, bool fallback);
  // The raw value of a required field, for callers that accept several shapes.
  const nlohmann::json& Value(const std::string& key);
  const nlohmann::json& Object(const std::string& key);
  const nlohmann::json& Array(const std::string& key);

  std::string PathOf(const std::string& key) const;
  const std::string& Path() const { return path_; }
  void RejectUnknown() const;

 private:
  const nlohmann::json& value_;
  std::string path_;
  std::set<std::string> read_;
};

// Shared helpers for values that are not fields of an object (array items, map entries).
std::string DescribeType(const nlohmann::json& value);
double CheckedNumber(const nlohmann::json& value, const std::string& path, double min, double max);

}  // namespace soundgen
