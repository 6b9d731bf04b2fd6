#pragma once
#include <nlohmann/json.hpp>
#include <filesystem>
#include <string>
#include <vector>

namespace modelgen {

// Reads a recipe and the recipes it includes, and merges them into one document:
//   { "model", "params", "materials", "templates", "parts", "animations", "requires" }.
// "requires": {"nodes": [...], "clips": [...]} is a family's contract (a hero base recipe lists
// the anchors and clips the game looks up); lists from all files are joined.
// Includes are merged first, in order, then the including file on top: a later entry of the same
// name merges field by field into the earlier one (JSON merge patch; null removes the entry).
// Every part, material, template and animation records the file it came from under "_from".
// Throws RecipeError naming the file and the problem (syntax with line and column, missing or
// cyclic includes, unknown top-level keys, sections of the wrong type).
class RecipeLoader {
 public:
  struct Result {
    nlohmann::ordered_json document;
    std::vector<std::filesystem::path> files;  // every file read, for the build's dependency list
  };

  static Result Load(const std::filesystem::path& recipeFile);

 private:
  void LoadInto(const std::filesystem::path& file, nlohmann::ordered_json& merged);
  static nlohmann::ordered_json ReadJson(const std::filesystem::path& file);
  static void MergeFile(const nlohmann::ordered_json& fileDocument, const std::string& fileName,
                        nlohmann::ordered_json& merged);
  static void MergeRequirements(const nlohmann::ordered_json& requirements, const std::string& fileName,
                                nlohmann::ordered_json& merged);
  static void MergeNamedSection(const nlohmann::ordered_json& section, const std::string& key,
                                const std::string& fileName, nlohmann::ordered_json& merged);

  std::vector<std::filesystem::path> stack_;
  std::vector<std::filesystem::path> files_;
};

}  // namespace modelgen
