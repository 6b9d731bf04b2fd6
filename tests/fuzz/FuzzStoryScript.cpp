// Story scripts: a dialogue file is split into lines, each line is checked for a speaker marker
// and cut into characters for the typewriter, whatever bytes (broken UTF-8 too) it holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/story/Plot.h"
#include "game/story/SpeakerMarker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : game::Plot::SplitLines(script)) {
    game::SpeakerMarker::Find(line);
    std::size_t bytes = 0;
    for (std::string_view character : game::Plot::Characters(line)) bytes += character.size();
    if (bytes != line.size()) __builtin_trap();  // the characters must cover the line exactly
  }
  return 0;
}
