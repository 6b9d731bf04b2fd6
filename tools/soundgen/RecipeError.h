#pragma once
// The one error a recipe can raise: where in the file (a field path such as
// "layers[2].envelope.attack", or "line 4, column 9" for JSON syntax) and what is wrong there.
#include <stdexcept>
#include <string>

namespace soundgen {

class RecipeError : public std::runtime_error {
 public:
  RecipeError(std::string where, const std::string& problem)
      : std::runtime_error(where.empty() ? problem : where + ": " + problem),
        where_(std::move(where)) {}

  const std::string& Where() const { return where_; }

 private:
  std::string where_;
};

}  // namespace soundgen
