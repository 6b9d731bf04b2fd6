// modelgen: builds the game's low-poly models from recipes, and renders previews of them.
//   modelgen build RECIPE.json OUT.glb [--depfile OUT.d]
//   modelgen preview IN.glb OUT.png [--size N] [--clip NAME --time SECONDS]
//   modelgen icon IN.glb TILE.png OUT.png [--area LEFT,TOP,SIZE]
//   modelgen sheet OUT.png FOLDER [--size N] [--clips]
// Exit status 0 on success, 1 on a recipe or file problem (the message names the file), 2 on
// wrong arguments.
#include "GlbWriter.h"
#include "PreviewCommands.h"
#include "RecipeCompiler.h"
#include "RecipeError.h"
#include "engine/base/ArgumentList.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Usage() {
  std::cerr << "usage: modelgen build RECIPE.json OUT.glb [--depfile OUT.d]\n"
               "       modelgen preview IN.glb OUT.png [--size N] [--clip NAME --time SECONDS]\n"
               "       modelgen icon IN.glb TILE.png OUT.png [--area LEFT,TOP,SIZE]\n"
               "       modelgen sheet OUT.png FOLDER [--size N] [--clips]\n";
  return 2;
}

int Build(const engine::ArgumentList& args) {
  if (args.positional().size() != 2) return Usage();
  const std::filesystem::path output = args.positional()[1];
  modelgen::RecipeCompiler::Result result = modelgen::RecipeCompiler::Compile(args.positional()[0]);
  modelgen::GlbWriter::Write(result.model, output);
  if (args.has("--depfile")) {
    const std::filesystem::path depfilePath = args.value("--depfile");
    if (depfilePath.has_parent_path()) std::filesystem::create_directories(depfilePath.parent_path());
    std::ofstream out(depfilePath, std::ios::trunc);
    out << modelgen::RecipeCompiler::Depfile(output, result.files);
    if (!out) throw std::runtime_error("cannot write " + depfilePath.string());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  // The words after the command; the command stands where a program's name would.
  const engine::ArgumentList args(argc - 1, argv + 1, {"--depfile", "--size", "--clip", "--time", "--area"});
  try {
    if (command == "build") return Build(args);
    if (command == "preview") return modelgen::PreviewCommands::Preview(args);
    if (command == "icon") return modelgen::PreviewCommands::Icon(args);
    if (command == "sheet") return modelgen::PreviewCommands::Sheet(args);
    return Usage();
  } catch (const modelgen::RecipeError& error) {
    std::cerr << "modelgen: error: " << error.what() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "modelgen: error: " << error.what() << "\n";
  }
  return 1;
}
