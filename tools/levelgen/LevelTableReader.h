#pragma once
// Reads one chapter file of the level table. A missing field takes the default of LevelTable.h;
// a field of the wrong kind, an unknown layout or enemy kind is an error naming the file and the
// level, thrown as std::runtime_error.
#include <filesystem>
#include <string>

#include "LevelTable.h"

namespace levelgen {

class LevelTableReader {
 public:
  static ChapterTable Read(const std::filesystem::path& file);
  static ChapterTable Parse(const std::string& text, const std::string& fileName);
};

}  // namespace levelgen
