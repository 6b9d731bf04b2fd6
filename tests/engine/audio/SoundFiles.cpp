/*
 * Writes a sine tone to disk as a WAV or an Ogg Vorbis file. Both writers create the parent
 * folder, turn the length into a sample count and take their samples from the same tone function,
 * so the two formats carry the same sound. The WAV header is put together by hand, with sizes
 * worked out before the first sample. The Ogg path feeds the samples to libvorbis in chunks and
 * passes its packets through an Ogg stream that cuts them into pages.
 */
#include "SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace engine::testing {
namespace {

constexpr double kToneHz = 440.0;
constexpr double kAmplitude = 0.2;

float Tone(int sample, int sampleRate) {
  return float(kAmplitude * std::sin(2.0 * M_PI * kToneHz * sample / sampleRate));
}

// Callers name T because it fixes the field's width: a bare 1 would go out as a four-byte int.
// Bytes are written in host order, which matches WAV on a little-endian machine.
template <class T>
void Put(std::ofstream& out, T value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// With flush set, a partly filled page is forced out too; without it, packets wait in the stream
// until libogg has enough for a page.
void WritePages(std::ofstream& out, ogg_stream_state& stream, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

}  // namespace

void WriteWav(const std::filesystem::path& file, double seconds, int sampleRate) {
  std::filesystem::create_directories(file.parent_path());
  auto samples = static_cast<std::uint32_t>(seconds * sampleRate);
  std::uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36. Ten seconds at 8000 Hz give 160000 data bytes, so 160036 here.
  Put<std::uint32_t>(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put<std::uint32_t>(out, 16);
  Put<std::uint16_t>(out, 1);  // PCM
  Put<std::uint16_t>(out, 1);  // mono
  Put<std::uint32_t>(out, sampleRate);
  Put<std::uint32_t>(out, sampleRate * 2);
  Put<std::uint16_t>(out, 2);
  Put<std::uint16_t>(out, 16);
  out.write("data", 4);
  Put<std::uint32_t>(out, dataBytes);
  for (std::uint32_t i = 0; i < samples; ++i) Put<std::int16_t>(out, std::int16_t(Tone(i, sampleRate) * 32767));
}

void WriteOgg(const std::filesystem::path& file, double seconds, int sampleRate) {
  std::filesystem::create_directories(file.parent_path());
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, sampleRate, 0.1f) != 0) throw std::runtime_error("vorbis encoder");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::ofstream out(file, std::ios::binary);
  ogg_packet header, commentPacket, codebook;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebook);
  // Vorbis wants audio to begin on a fresh page, so the three headers are flushed before samples
  // go in.
  WritePages(out, stream, true);

  const int total = static_cast<int>(seconds * sampleRate);
  const int chunk = 1024;
  int done = 0;
  for (bool ended = false; !ended;) {
    // Three seconds at 22050 Hz are 66150 samples: 64 full chunks, one of 614, then a count of 0
    // that ends the stream and lets the last blocks drain.
    int count = std::min(chunk, total - done);
    float** buffer = vorbis_analysis_buffer(&dsp, chunk);
    for (int i = 0; i < count; ++i) buffer[0][i] = Tone(done + i, sampleRate);
    vorbis_analysis_wrote(&dsp, count);  // 0 marks the end of the stream
    done += count;
    ended = count == 0;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        WritePages(out, stream, false);
      }
    }
  }
  WritePages(out, stream, true);

  // The info goes last because the encoder state set up from it refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

}  // namespace engine::testing
