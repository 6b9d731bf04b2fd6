#pragma once
// The playing time of a sound file (Ogg Vorbis or WAV), read without a sound device, so that
// clips know their length whichever backend plays them.
#include <filesystem>
#include <string>

namespace engine {

class AudioFileLength {
 public:
  // Seconds, or a negative value with error set when the file cannot be read.
  static double Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
