#pragma once
#include "Model.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace modelgen {

// Encodes a Model as a binary glTF 2.0 file: one node per part (named as the part, children in
// declaration order), one mesh per node that has faces, POSITION / NORMAL / COLOR_0 (linear,
// normalised bytes) with 16-bit indices, LINEAR animation samplers, and the clips' loop flags and
// event times as animation "extras". The output depends only on the model, byte for byte.
class GlbWriter {
 public:
  static std::vector<std::uint8_t> Encode(const Model& model);
  // Throws std::runtime_error when the file cannot be written.
  static void Write(const Model& model, const std::filesystem::path& file);
};

}  // namespace modelgen
