#include "VoiceRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "OnePoleFilter.h"
#include "Oscillator.h"

namespace soundgen {

namespace {

// Vibrato and tremolo fade in over this long after their delay, as a player's would.
constexpr double kWobbleFadeIn = 0.15;

bool IsOn(const WobbleSpec& wobble) { return wobble.rate > 0.0 && wobble.depth > 0.0; }

// The wobble's depth at t (after its delay and fade-in) and where in its cycle it is (-1..1).
struct WobbleState {
  double depth = 0.0;
  double swing = 0.0;
};

WobbleState WobbleAt(const WobbleSpec& wobble, double t) {
  if (!IsOn(wobble) || t < wobble.delay) return {};
  double fade = std::min(1.0, (t - wobble.delay) / kWobbleFadeIn);
  return {fade * wobble.depth, std::sin(2.0 * std::numbers::pi * wobble.rate * (t - wobble.delay))};
}

double VibratoFactor(const WobbleSpec& vibrato, double t) {
  if (!IsOn(vibrato)) return 1.0;
  WobbleState state = WobbleAt(vibrato, t);
  return std::pow(2.0, state.depth * state.swing / 12.0);
}

// Tremolo dips the level by up to its depth and never raises it, so it cannot push a peak.
double TremoloFactor(const WobbleSpec& tremolo, double t) {
  WobbleState state = WobbleAt(tremolo, t);
  return 1.0 - state.depth * 0.5 * (1.0 - state.swing);
}

std::uint32_t MixSeed(std::uint32_t seed, std::uint32_t salt) {
  std::uint32_t mixed = seed * 0x9E3779B1u ^ (salt + 0x7F4A7C15u);
  mixed ^= mixed >> 16;
  return mixed * 0x85EBCA6Bu;
}

}  // namespace

void VoiceRenderer::Render(const VoiceSpec& voice, const NotePlay& note, std::size_t offset,
                           std::vector<float>& mix) const {
  bool playsChord = !voice.pitch && note.frequencies.size() > 1 && note.arpeggio <= 0.0;
  if (!playsChord) {
    RenderOne(voice, note, note.frequencies, note.gain, offset, mix);
    return;
  }
  // A chord's notes share the loudness of one note, so a chord does not jump out of the mix.
  double each = note.gain / std::sqrt(static_cast<double>(note.frequencies.size()));
  for (std::size_t i = 0; i < note.frequencies.size(); ++i) {
    NotePlay single = note;
    single.seed = MixSeed(note.seed, static_cast<std::uint32_t>(i));
    RenderOne(voice, single, {note.frequencies[i]}, each, offset, mix);
  }
}

void VoiceRenderer::RenderOne(const VoiceSpec& voice, const NotePlay& note, const std::vector<double>& cycle,
                              double gain, std::size_t offset, std::vector<float>& mix) const {
  double length = voice.envelope.Length(note.gate);
  auto samples = static_cast<std::size_t>(std::ceil(length * sampleRate_));
  if (mix.size() < offset + samples) mix.resize(offset + samples, 0.0f);

  Oscillator oscillator(voice.wave, voice.duty, sampleRate_, MixSeed(note.seed, 0xA11CEu));
  std::vector<OnePoleFilter> filters;
  for (const FilterSpec& filter : voice.filters) filters.emplace_back(filter.type == FilterType::HighPass, sampleRate_);
  double transpose = std::pow(2.0, voice.transpose / 12.0);

  for (std::size_t i = 0; i < samples; ++i) {
    double t = static_cast<double>(i) / sampleRate_;
    double frequency = 0.0;
    if (voice.pitch) {
      frequency = voice.pitch->FrequencyAt(t, length);
    } else if (!cycle.empty() && voice.wave != Waveform::Noise) {
      std::size_t index = note.arpeggio > 0.0 ? static_cast<std::size_t>(t / note.arpeggio) % cycle.size() : 0;
      frequency = cycle[index];
    }
    frequency *= transpose * VibratoFactor(voice.vibrato, t);
    double sample = oscillator.Next(frequency);
    for (std::size_t f = 0; f < filters.size(); ++f) {
      sample = filters[f].Process(static_cast<float>(sample), voice.filters[f].CutoffAt(t, length));
    }
    double level = voice.envelope.LevelAt(t, note.gate) * TremoloFactor(voice.tremolo, t) * gain * voice.gain;
    mix[offset + i] += static_cast<float>(sample * level);
  }
}

}  // namespace soundgen
