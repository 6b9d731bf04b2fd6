#pragma once
#include "engine/base/ArgumentList.h"

namespace modelgen {

// The preview side of the command line: a PNG of one model, and contact sheets of a folder.
class PreviewCommands {
 public:
  // preview IN.glb OUT.png [--size N] [--clip NAME --time SECONDS]
  static int Preview(const engine::ArgumentList& args);
  // sheet OUT.png FOLDER [--size N] [--clips]: every .glb under FOLDER in one labelled grid; with
  // --clips, one row per animated model with frames of each clip.
  // icon IN.glb TILE.png OUT.png [--area LEFT,TOP,SIZE]: the model drawn over the tile picture.
  static int Icon(const engine::ArgumentList& args);
  static int Sheet(const engine::ArgumentList& args);

 private:
  static int SizeOption(const engine::ArgumentList& args, int fallback);
};

}  // namespace modelgen
