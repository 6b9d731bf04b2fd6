#pragma once
// Renders voices into a mix: one note of an instrument, or one layer of an effect.
#include <cstdint>
#include <vector>

#include "VoiceSpec.h"

namespace soundgen {

struct NotePlay {
  std::vector<double> frequencies;  // the note's pitches in Hz; voices with a pitch of their own ignore them
  double gate = 0.1;                // seconds the note is held before its release
  double arpeggio = 0.0;            // seconds per chord note; 0 sounds all pitches at once
  double gain = 1.0;
  std::uint32_t seed = 1;  // makes noise differ from note to note, yet the same on every run
};

class VoiceRenderer {
 public:
  explicit VoiceRenderer(int sampleRate) : sampleRate_(sampleRate) {}

  // Adds the voice, started at sample `offset`, into mix; grows mix as needed.
  void Render(const VoiceSpec& voice, const NotePlay& note, std::size_t offset, std::vector<float>& mix) const;

 private:
  void RenderOne(const VoiceSpec& voice, const NotePlay& note, const std::vector<double>& cycle, double gain,
                 std::size_t offset, std::vector<float>& mix) const;

  int sampleRate_;
};

}  // namespace soundgen
