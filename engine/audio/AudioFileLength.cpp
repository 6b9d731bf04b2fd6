/*
 * Works out how long a sound lasts, choosing the parser by the file's extension. Ogg bytes go to
 * libvorbisfile through callbacks over the string in memory; WAV bytes are loaded by SDL and the
 * length follows from the size of the samples. Either way failure comes back as a negative number
 * with the error text filled in.
 */
#include "engine/audio/AudioFileLength.h"

#include <SDL2/SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The file's bytes as a stream for libvorbisfile.
struct MemoryStream {
  const std::string& bytes;
  size_t at = 0;

  // Copies at most what is left, so at never passes the end and the subtraction cannot wrap;
  // returning 0 tells libvorbisfile the data has ended.
  static size_t Read(void* out, size_t size, size_t count, void* self) {
    auto& s = *static_cast<MemoryStream*>(self);
    size_t wanted = size * count, left = s.bytes.size() - s.at;
    size_t n = std::min(wanted, left);
    std::memcpy(out, s.bytes.data() + s.at, n);
    s.at += n;
    return size ? n / size : 0;
  }
  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& s = *static_cast<MemoryStream*>(self);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(s.at) : ogg_int64_t(s.bytes.size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > ogg_int64_t(s.bytes.size())) return -1;
    s.at = size_t(to);
    return 0;
  }
  static long Tell(void* self) { return long(static_cast<MemoryStream*>(self)->at); }
};

// The close callback is null because the caller owns the bytes. A negative total from
// ov_time_total is passed on as the failure value.
double OggLength(const std::string& bytes, std::string& error) {
  MemoryStream stream{bytes};
  ov_callbacks callbacks{&MemoryStream::Read, &MemoryStream::Seek, nullptr, &MemoryStream::Tell};
  OggVorbis_File vorbis;
  if (ov_open_callbacks(&stream, &vorbis, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis file";
    return -1;
  }
  double seconds = ov_time_total(&vorbis, -1);
  ov_clear(&vorbis);
  if (seconds < 0) error = "the Ogg stream has no length";
  return seconds;
}

double WavLength(const std::string& bytes, std::string& error) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &format, &samples, &length)) {
    error = SDL_GetError();
    return -1;
  }
  SDL_FreeWAV(samples);
  // For 44100 Hz, 2 channels and 16 bits this is 176400 bytes a second, so 352800 bytes of samples
  // last 2 seconds.
  double bytesPerSecond = double(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
  return bytesPerSecond > 0 ? length / bytesPerSecond : 0.0;
}

}  // namespace

double AudioFileLength::Read(const AssetFile& file, std::string& error) {
  std::string extension = file.extension();
  if (extension == ".ogg") return OggLength(file.bytes, error);
  if (extension == ".wav") return WavLength(file.bytes, error);
  error = "unknown sound file type '" + extension + "'";
  return -1;
}

}  // namespace engine
