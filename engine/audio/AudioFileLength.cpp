#include "engine/audio/AudioFileLength.h"

#include <SDL2/SDL.h>
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

double OggLength(const std::filesystem::path& file, std::string& error) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) {
    error = "not an Ogg Vorbis file";
    return -1;
  }
  double seconds = ov_time_total(&vorbis, -1);
  ov_clear(&vorbis);
  if (seconds < 0) error = "the Ogg stream has no length";
  return seconds;
}

double WavLength(const std::filesystem::path& file, std::string& error) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) {
    error = SDL_GetError();
    return -1;
  }
  SDL_FreeWAV(samples);
  double bytesPerSecond = double(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
  return bytesPerSecond > 0 ? bytes / bytesPerSecond : 0.0;
}

}  // namespace

double AudioFileLength::Read(const std::filesystem::path& file, std::string& error) {
  std::string extension = file.extension().string();
  if (extension == ".ogg") return OggLength(file, error);
  if (extension == ".wav") return WavLength(file, error);
  error = "unknown sound file type '" + extension + "'";
  return -1;
}

}  // namespace engine
