/*
 * Runs a recipe through loading, parameter resolution and model building, and formats the files
 * read on the way as a dependency rule for the build tool.
 */
#include "RecipeCompiler.h"

#include "ModelBuilder.h"
#include "ParamResolver.h"
#include "RecipeError.h"
#include "RecipeLoader.h"

namespace modelgen {
namespace {

std::string Escaped(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

}  // namespace

RecipeCompiler::Result RecipeCompiler::Compile(const std::filesystem::path& recipeFile) {
  // Loading stays outside the try block because the loader's own errors already name a file.
  RecipeLoader::Result loaded = RecipeLoader::Load(recipeFile);
  try {
    const nlohmann::ordered_json resolved = ParamResolver::Resolve(loaded.document);
    return {ModelBuilder::Build(resolved, recipeFile.stem().string()), std::move(loaded.files)};
  } catch (const RecipeError& error) {
    // Model-wide problems (a missing required node) belong to the recipe being compiled.
    if (error.file().empty()) throw RecipeError(recipeFile.lexically_normal().string(), error.what());
    // Rethrown unchanged, so an error that names an included file keeps that name.
    throw;
  }
}

std::string RecipeCompiler::Depfile(const std::filesystem::path& target,
                                    const std::vector<std::filesystem::path>& files) {
  std::string out = Escaped(target.string()) + ":";
  for (const auto& file : files) out += " " + Escaped(std::filesystem::absolute(file).lexically_normal().string());
  return out + "\n";
}

}  // namespace modelgen
