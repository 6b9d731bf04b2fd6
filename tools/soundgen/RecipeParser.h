#pragma once
// Reads a sound recipe (JSON) into a Recipe. Every problem, from a missing file through a JSON
// syntax error to a misspelt field or an unknown note, throws RecipeError whose message starts
// with the file's name and says where and what is wrong.
#include <string>
#include <string_view>

#include "Recipe.h"

namespace soundgen {

Recipe ParseRecipeFile(const std::string& path);
// sourceName is used in messages only.
Recipe ParseRecipeText(std::string_view text, const std::string& sourceName);

}  // namespace soundgen
