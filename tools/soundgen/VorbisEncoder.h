#pragma once
// Mono samples to an Ogg Vorbis file in memory (libvorbis, variable bit rate). The same input
// gives the same bytes: the stream's serial number is the caller's, not a random one.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct VorbisSettings {
  int sampleRate = 22050;
  double quality = 0.2;  // -0.1 (smallest) .. 1 (best)
  std::uint32_t serial = 1;
  std::string title;  // written as the TITLE comment when not empty
};

// Throws std::runtime_error if libvorbis refuses the settings.
std::vector<unsigned char> EncodeOggVorbis(const std::vector<float>& samples, const VorbisSettings& settings);

}  // namespace soundgen
