#pragma once
// Small sound files written by the tests themselves: a quiet tone of a given length.
#include <filesystem>

namespace engine::testing {

// 16-bit mono PCM.
void WriteWav(const std::filesystem::path& file, double seconds, int sampleRate = 8000);
// Ogg Vorbis, mono.
void WriteOgg(const std::filesystem::path& file, double seconds, int sampleRate = 22050);

}  // namespace engine::testing
