#pragma once
#include <filesystem>

namespace modelgen {

// A picture finished from a model: the model, in its rest pose and the previews' three-quarter
// view, drawn over a tile picture (a PNG, its transparency kept) inside a square of it. The shop's
// skin buttons are made this way, so a button always shows the model the skin puts on.
class PreviewIcon {
 public:
  struct Area {
    int left = 0;
    int top = 0;
    int size = 0;  // 0: a centred square of four fifths of the tile's smaller side
  };

  // Throws std::runtime_error when a file cannot be read or written, or the area leaves the tile.
  static void Compose(const std::filesystem::path& model, const std::filesystem::path& tile, Area area,
                      const std::filesystem::path& out);
};

}  // namespace modelgen
