#pragma once
#include "Model.h"

#include <filesystem>
#include <string>
#include <vector>

namespace modelgen {

// The whole recipe-to-model road: load with includes, resolve parameters and templates, build.
// Throws RecipeError naming the file and the problem.
class RecipeCompiler {
 public:
  struct Result {
    Model model;
    std::vector<std::filesystem::path> files;  // the recipe and every file it included
  };

  static Result Compile(const std::filesystem::path& recipeFile);
  // A Make/Ninja dependency file: "target: recipe included...".
  static std::string Depfile(const std::filesystem::path& target, const std::vector<std::filesystem::path>& files);
};

}  // namespace modelgen
