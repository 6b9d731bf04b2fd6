// contrastcheck: the contrast of the text in screenshots.
//   contrastcheck [--min 4.5] [--colour #rrggbb ...] [--assets DIR] [--markdown] FILE.png ...
// A screenshot taken with PRICKLY_SCREENSHOT_TEXT set has `FILE.png.text.json` beside it, the
// boxes where the game drew its text, and exactly those are measured. For a screenshot without
// one the text is guessed from the label colours, which come from --colour or from the Text and
// ShrinkText colours of every scene and prefab under --assets (art in those colours counts as
// text then). Prints one line per screenshot (and every line of text under the minimum); exits 1
// when any text falls under it, 2 on a file it cannot read.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Screenshot.h"
#include "engine/base/ArgumentList.h"

namespace {

void CollectColours(const nlohmann::json& node, std::set<std::string>& out) {
  if (node.is_object()) {
    if (auto components = node.find("components"); components != node.end() && components->is_object())
      for (const char* kind : {"Text", "ShrinkText"})
        if (auto text = components->find(kind); text != components->end() && text->is_object()) {
          auto colour = text->find("color");
          std::string value = colour != text->end() && colour->is_string() ? colour->get<std::string>() : "#ffffff";
          for (char& c : value) c = char(std::tolower(static_cast<unsigned char>(c)));
          out.insert(value.substr(0, 7));
        }
    for (const auto& [key, value] : node.items()) CollectColours(value, out);
  } else if (node.is_array()) {
    for (const auto& value : node) CollectColours(value, out);
  }
}

std::set<std::string> ColoursUnder(const std::filesystem::path& assets) {
  std::set<std::string> colours;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_discarded()) CollectColours(file, colours);
  }
  return colours;
}

}  // namespace

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {"--min", "--colour", "--assets"});
  const float minimum = std::stof(args.value("--min", "4.5"));
  const bool markdown = args.flag("--markdown");
  std::set<std::string> colourSet(args.values("--colour").begin(), args.values("--colour").end());
  for (const std::string& assets : args.values("--assets")) colourSet.merge(ColoursUnder(assets));
  const std::vector<std::string>& files = args.positional();
  const std::vector<std::string> colours(colourSet.begin(), colourSet.end());
  if (markdown)
    std::printf("| Screenshot | Text found by | Lines of text | Lowest contrast | Under %.1f:1 |\n|---|---|---|---|---|\n", minimum);
  int status = 0;
  for (const std::string& file : files) {
    contrast::Screenshot shot;
    std::string error;
    if (!shot.Load(file, error)) {
      std::fprintf(stderr, "contrastcheck: %s\n", error.c_str());
      status = 2;
      continue;
    }
    std::vector<contrast::TextLine> lines = shot.Lines(colours);
    const size_t covered = size_t(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.covered; }));
    std::erase_if(lines, [](const contrast::TextLine& l) { return l.covered; });
    float lowest = 21;
    std::vector<const contrast::TextLine*> under;
    for (const contrast::TextLine& line : lines) {
      lowest = std::min(lowest, line.contrast);
      if (line.contrast < minimum) under.push_back(&line);
    }
    const std::string name = std::filesystem::path(file).filename().string();
    const char* foundBy = shot.hasTextBoxes ? "the game's text boxes" : "label colours (a guess)";
    if (markdown) {
      std::printf("| %s | %s | %zu | %s | %zu |\n", name.c_str(), foundBy, lines.size(),
                  lines.empty() ? "no text" : (std::to_string(lowest).substr(0, 4) + ":1").c_str(), under.size());
    } else {
      std::printf("%s: %zu lines of text by %s, lowest contrast %.2f:1", name.c_str(), lines.size(), foundBy,
                  lines.empty() ? 0.0f : lowest);
      if (covered) std::printf(" (%zu more drawn under something else)", covered);
      std::printf("\n");
    }
    for (const contrast::TextLine* line : under) {
      const std::string quoted = line->text.empty() ? "" : "\"" + line->text + "\" ";
      std::fprintf(markdown ? stderr : stdout, "  %s: %s%s text at %d,%d (%d x %d): %.2f:1\n", name.c_str(), quoted.c_str(),
                   line->colour.c_str(), line->x, line->y, line->width, line->height, line->contrast);
      if (status == 0) status = 1;
    }
  }
  return status;
}
