#pragma once
// The playing time of a sound file (Ogg Vorbis or WAV), read from its bytes without a sound
// device, so that clips know their length whichever backend plays them.
#include <string>

#include "engine/res/AssetFile.h"

namespace engine {

class AudioFileLength {
 public:
  // Seconds, or a negative value with error set when the file cannot be read. The extension of
  // file.file says which format it is.
  static double Read(const AssetFile& file, std::string& error);
};

}  // namespace engine
