#pragma once
#include <stdexcept>
#include <string>

namespace modelgen {

// A problem in a recipe, phrased for the artist: which file, where in it, and what is wrong.
class RecipeError : public std::runtime_error {
 public:
  RecipeError(const std::string& file, const std::string& problem)
      : std::runtime_error(file.empty() ? problem : file + ": " + problem), file_(file) {}

  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

}  // namespace modelgen
