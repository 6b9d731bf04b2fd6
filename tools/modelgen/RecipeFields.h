#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <initializer_list>
#include <string>

#include "engine/base/JsonCursor.h"

namespace modelgen {

// Typed, checked reads from one object of a resolved recipe. Every failed read throws a
// RecipeError that names the source file, the path of the value ("parts.body.shapes[2].radius")
// and what was expected, so an artist can fix the recipe without reading this code.
class RecipeFields {
 public:
  RecipeFields(const nlohmann::ordered_json& object, std::string path, std::string file);

  bool Has(const std::string& key) const;
  float Number(const std::string& key) const;
  float Number(const std::string& key, float fallback) const;
  float PositiveNumber(const std::string& key, float fallback) const;
  int Integer(const std::string& key, int fallback, int min, int max) const;
  bool Flag(const std::string& key, bool fallback) const;
  std::string String(const std::string& key, const std::string& fallback) const;
  glm::vec3 Vec3(const std::string& key, glm::vec3 fallback) const;
  // A number scales uniformly; a list of three scales per axis.
  glm::vec3 Scale(const std::string& key) const;
  // Colours are written as "#rrggbb" (sRGB, as artists pick them) and returned in linear RGB.
  glm::vec3 Color(const std::string& key, glm::vec3 fallback) const;
  const nlohmann::ordered_json& List(const std::string& key) const;
  const nlohmann::ordered_json& Raw(const std::string& key) const { return Get(key); }
  RecipeFields Object(const std::string& key) const;
  RecipeFields Element(const std::string& key, std::size_t index) const;
  // Rejects keys outside the allowed set, which catches misspelt field names.
  void AllowOnly(std::initializer_list<const char*> keys) const;

  glm::vec3 ParseColor(const nlohmann::ordered_json& value, const std::string& where) const;
  glm::vec3 ParseVec3(const nlohmann::ordered_json& value, const std::string& where) const;
  const std::string& path() const { return path_; }
  const std::string& file() const { return file_; }
  [[noreturn]] void Fail(const std::string& where, const std::string& problem) const;

 private:
  const nlohmann::ordered_json& Get(const std::string& key) const;
  // Runs a read of the strict reader; its error becomes a RecipeError naming the file.
  template <class Read>
  auto Checked(Read read) const -> decltype(read());

  const nlohmann::ordered_json& object_;
  std::string path_;
  std::string file_;
  engine::OrderedJsonCursor fields_;
};

}  // namespace modelgen
