// The save's row reader: any file found as save.db is opened as the game opens it at launch (read,
// or moved aside and started over) and read as the game reads a write-protected save.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/save/SaveDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("prickly-fuzz-save-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "save.db", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  engine::SaveValues values;
  engine::SaveDatabase::ReadOnly(folder, "save.db", values);
  values.clear();
  engine::SaveDatabase::Open(folder, "save.db", values);
  std::filesystem::remove_all(folder);
  return 0;
}
