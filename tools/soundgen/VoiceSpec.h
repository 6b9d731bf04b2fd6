#pragma once
// One sound-making voice: an oscillator shaped by an envelope, optionally swept in pitch and
// passed through filters. Effects are built from voices placed in time; song instruments are
// voices played at the pitch of each note.
#include <optional>
#include <vector>

#include "Envelope.h"
#include "Waveform.h"

namespace soundgen {

// A pitch of its own, in Hz, for effects and drums: either a glide from one frequency to another
// over `time` seconds, or a list of frequencies stepped through every `stepTime` seconds.
struct PitchSpec {
  double from = 440.0;
  double to = 440.0;
  double time = 0.0;  // 0: the glide lasts as long as the voice sounds
  bool exponential = true;
  std::vector<double> steps;
  double stepTime = 0.0;

  double FrequencyAt(double t, double voiceLength) const;
};

enum class FilterType { LowPass, HighPass };

// A one-pole filter whose cutoff may glide (exponentially) from `cutoff` to `cutoffTo`.
struct FilterSpec {
  FilterType type = FilterType::LowPass;
  double cutoff = 1000.0;
  double cutoffTo = 0.0;  // 0: fixed cutoff
  double time = 0.0;      // 0: the glide lasts as long as the voice sounds

  double CutoffAt(double t, double voiceLength) const;
};

// Periodic wobble: vibrato in semitones of pitch, tremolo as a fraction of level.
struct WobbleSpec {
  double rate = 0.0;  // Hz; 0 is off
  double depth = 0.0;
  double delay = 0.0;  // seconds before the wobble starts to fade in
};

struct VoiceSpec {
  Waveform wave = Waveform::Sine;
  double duty = 0.5;  // square waves only: the fraction of each cycle spent high
  double gain = 1.0;
  double transpose = 0.0;  // semitones added to the note's pitch (fractions detune)
  Envelope envelope;
  std::optional<PitchSpec> pitch;  // set: the voice ignores the note's pitch
  WobbleSpec vibrato;
  WobbleSpec tremolo;
  std::vector<FilterSpec> filters;
};

}  // namespace soundgen
