/*
 * Splits a file name at its last dot; a leading dot doesn't count, so ".hidden" is all stem.
 */
#include "engine/res/AssetFile.h"

namespace engine {
namespace {

std::string_view FileName(std::string_view file) {
  // Dropping folders first keeps their dots out of the search: "v1.2/key" has no extension.
  size_t slash = file.rfind('/');
  return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

}  // namespace

std::string AssetFile::extension() const {
  std::string_view name = FileName(file);
  size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? std::string() : std::string(name.substr(dot));
}

std::string AssetFile::stem() const {
  std::string_view name = FileName(file);
  size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

}  // namespace engine
