#pragma once
#include <map>
#include <string>
#include <vector>

namespace modelgen {

// The preview side of the command line: a PNG of one model, and contact sheets of a folder.
class PreviewCommands {
 public:
  // preview IN.glb OUT.png [--size N] [--clip NAME --time SECONDS]
  static int Preview(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options);
  // sheet OUT.png FOLDER [--size N] [--clips]: every .glb under FOLDER in one labelled grid; with
  // --clips, one row per animated model with frames of each clip.
  // icon IN.glb TILE.png OUT.png [--area LEFT,TOP,SIZE]: the model drawn over the tile picture.
  static int Icon(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options);
  static int Sheet(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options);

 private:
  static int SizeOption(const std::map<std::string, std::string>& options, int fallback);
};

}  // namespace modelgen
