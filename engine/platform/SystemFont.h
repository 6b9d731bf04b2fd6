#pragma once
// Where this system keeps a CJK-capable font to use until the game's own font file exists.
#include <filesystem>

namespace engine {

struct FontFile {
  std::filesystem::path path;  // empty when none was found
  int faceIndex = 0;           // face inside a font collection (.ttc)
};

FontFile FindSystemCjkFont();

}  // namespace engine
