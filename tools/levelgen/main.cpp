// levelgen: writes the level scenes from the level table.
//   levelgen <table folder> <scenes folder>
// Every *.json file of the table folder is one chapter; each level entry becomes
// <scenes folder>/<number>.json. A file whose content is unchanged is not rewritten.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "LevelGenerator.h"
#include "LevelTableReader.h"
#include "engine/base/ArgumentList.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteIfChanged(const fs::path& file, const std::string& text) {
  if (fs::exists(file) && ReadAll(file) == text) return;
  std::ofstream out(file);
  out << text;
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

std::vector<fs::path> ChapterFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {});
  if (!args.OnlyPositional(2, 2)) {
    std::fprintf(stderr, "usage: levelgen <table folder> <scenes folder>\n");
    return 2;
  }
  try {
    const fs::path out = args.positional()[1];
    fs::create_directories(out);
    for (const fs::path& file : ChapterFiles(args.positional()[0])) {
      levelgen::ChapterTable chapter = levelgen::LevelTableReader::Read(file);
      for (const levelgen::LevelSpec& level : chapter.levels)
        WriteIfChanged(out / (std::to_string(level.number) + ".json"),
                       levelgen::LevelGenerator::Generate(level, chapter.theme).dump(1) + "\n");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levelgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
