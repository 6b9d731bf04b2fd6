/*
 * Encodes mono samples into Ogg Vorbis bytes with libvorbis and libogg. EncodeOggVorbis writes the
 * headers, feeds the samples in blocks and then finishes, an order the format requires. Inside the
 * stream, samples become analysis blocks, blocks become packets, and packets fill pages that are
 * appended to the shared bytes_.
 */
#include "VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace soundgen {

namespace {

constexpr std::size_t kBlock = 1024;

// Owns the libvorbis and libogg state of one encoding, released in reverse order.
class OggVorbisStream {
 public:
  OggVorbisStream(const VorbisSettings& settings) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, settings.sampleRate, static_cast<float>(settings.quality)) != 0) {
      // The destructor does not run when the constructor throws, so info_ is cleared here.
      vorbis_info_clear(&info_);
      throw std::runtime_error("the Vorbis encoder refused this sample rate and quality");
    }
    vorbis_comment_init(&comment_);
    vorbis_comment_add_tag(&comment_, "ENCODER", "soundgen");
    if (!settings.title.empty()) vorbis_comment_add_tag(&comment_, "TITLE", settings.title.c_str());
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    // The mask keeps the serial non-negative as an int; serials that differ only in the top bit
    // come out the same.
    ogg_stream_init(&stream_, static_cast<int>(settings.serial & 0x7FFFFFFF));
  }
  // dsp_ points to info_ and block_ to dsp_, so a copy would refer to, and free, the original's
  // state.
  OggVorbisStream(const OggVorbisStream&) = delete;
  OggVorbisStream& operator=(const OggVorbisStream&) = delete;
  ~OggVorbisStream() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  void WriteHeaders() {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // Audio starts on a page of its own, as decoders expect.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
  }

  void WriteSamples(const float* samples, std::size_t count) {
    float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
    std::copy(samples, samples + count, buffer[0]);
    vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
    Drain();
  }

  std::vector<unsigned char> Finish() {
    // A count of zero marks the end of input, which lets the last blocks out and closes the final
    // page. bytes_ is then moved away, so a stream finishes once.
    vorbis_analysis_wrote(&dsp_, 0);
    Drain();
    return std::move(bytes_);
  }

 private:
  void Drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // No packet is taken here, because the bitrate calls below hand them out.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) Append(page);
      }
    }
  }

  // The page points into memory owned by stream_, so its bytes are copied before the next libogg
  // call.
  void Append(const ogg_page& page) {
    bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
    bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::vector<unsigned char> bytes_;
};

}  // namespace

std::vector<unsigned char> EncodeOggVorbis(const std::vector<float>& samples, const VorbisSettings& settings) {
  OggVorbisStream stream(settings);
  stream.WriteHeaders();
  // 2500 samples go in as 1024, 1024 and 452. A block is never empty, which WriteSamples would
  // pass on as the end of input.
  for (std::size_t at = 0; at < samples.size(); at += kBlock) {
    stream.WriteSamples(samples.data() + at, std::min(kBlock, samples.size() - at));
  }
  return stream.Finish();
}

}  // namespace soundgen
