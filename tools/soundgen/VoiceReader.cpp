/*
 * Turns the JSON object of a voice into a VoiceSpec, and throws a RecipeError with the field's
 * path for a wave, filter type, curve or note name it does not know. ReadVoice works on the
 * caller's JsonFields and leaves unread fields to it, while each nested object gets a JsonFields
 * of its own that must call RejectUnknown after its last read. Paths are extended on the way down,
 * so an error names the exact place.
 */
#include "VoiceReader.h"

#include <array>
#include <utility>

#include "NoteName.h"
#include "RecipeError.h"

namespace soundgen {

namespace {

// Kept above zero because an exponential glide divides by its start frequency.
constexpr double kLowestFrequency = 1.0;
constexpr double kHighestFrequency = 20000.0;
constexpr double kLongestTime = 60.0;

Waveform ReadWave(JsonFields& fields) {
  constexpr std::array<std::pair<const char*, Waveform>, 5> waves = {{{"sine", Waveform::Sine},
                                                                      {"square", Waveform::Square},
                                                                      {"triangle", Waveform::Triangle},
                                                                      {"saw", Waveform::Saw},
                                                                      {"noise", Waveform::Noise}}};
  std::string name = fields.String("wave");
  // The match is exact and case-sensitive. A new wave needs an entry here, a larger array size and
  // a mention in the message below.
  for (auto [waveName, wave] : waves) {
    if (name == waveName) return wave;
  }
  throw RecipeError(fields.PathOf("wave"),
                    "unknown wave \"" + name + "\" (use sine, square, triangle, saw or noise)");
}

Envelope ReadEnvelope(const nlohmann::json& value, const std::string& path) {
  JsonFields fields(value, path);
  Envelope envelope;
  envelope.attack = fields.Number("attack", 0.0, kLongestTime, envelope.attack);
  envelope.decay = fields.Number("decay", 0.0, kLongestTime, envelope.decay);
  envelope.sustain = fields.Number("sustain", 0.0, 1.0, envelope.sustain);
  envelope.release = fields.Number("release", 0.0, kLongestTime, envelope.release);
  fields.RejectUnknown();
  return envelope;
}

PitchSpec ReadPitch(const nlohmann::json& value, const std::string& path) {
  JsonFields fields(value, path);
  PitchSpec pitch;
  if (fields.Has("steps")) {
    const nlohmann::json& steps = fields.Array("steps");
    // An empty list would make PitchSpec::FrequencyAt fall back to the glide and play its default
    // 440 Hz.
    if (steps.empty()) throw RecipeError(fields.PathOf("steps"), "needs at least one frequency");
    for (std::size_t i = 0; i < steps.size(); ++i) {
      pitch.steps.push_back(ReadFrequency(steps[i], fields.PathOf("steps") + "[" + std::to_string(i) + "]"));
    }
    // The lower bound matters, since FrequencyAt divides by stepTime.
    pitch.stepTime = fields.Number("stepTime", 0.001, kLongestTime);
  } else {
    pitch.from = ReadFrequency(fields.Value("from"), fields.PathOf("from"));
    pitch.to = ReadFrequency(fields.Value("to"), fields.PathOf("to"));
    pitch.time = fields.Number("time", 0.0, kLongestTime, 0.0);
    std::string curve = fields.String("curve", "exponential");
    // Without this check a misspelt curve would silently become a linear glide.
    if (curve != "exponential" && curve != "linear") {
      throw RecipeError(fields.PathOf("curve"), "use \"exponential\" or \"linear\", not \"" + curve + "\"");
    }
    pitch.exponential = curve == "exponential";
  }
  // Each branch reads only its own fields, so "from" next to "steps" is left unread and rejected
  // here.
  fields.RejectUnknown();
  return pitch;
}

// maxDepth carries the unit. Vibrato passes 12 semitones, an octave each way. Tremolo passes 1.0,
// because the level dips as low as 1 - depth and a larger depth would turn it negative.
WobbleSpec ReadWobble(const nlohmann::json& value, const std::string& path, double maxDepth) {
  JsonFields fields(value, path);
  WobbleSpec wobble;
  wobble.rate = fields.Number("rate", 0.0, 200.0);
  wobble.depth = fields.Number("depth", 0.0, maxDepth);
  wobble.delay = fields.Number("delay", 0.0, kLongestTime, 0.0);
  fields.RejectUnknown();
  return wobble;
}

FilterSpec ReadFilter(const nlohmann::json& value, const std::string& path) {
  JsonFields fields(value, path);
  FilterSpec filter;
  std::string type = fields.String("type");
  if (type == "lowpass") filter.type = FilterType::LowPass;
  else if (type == "highpass") filter.type = FilterType::HighPass;
  else throw RecipeError(fields.PathOf("type"), "unknown filter \"" + type + "\" (use lowpass or highpass)");
  filter.cutoff = fields.Number("cutoff", kLowestFrequency, kHighestFrequency);
  // The fallback 0 lies below the allowed range, so it can only mean that no target was given, and
  // CutoffAt then keeps the cutoff fixed.
  filter.cutoffTo = fields.Number("to", kLowestFrequency, kHighestFrequency, 0.0);
  filter.time = fields.Number("time", 0.0, kLongestTime, 0.0);
  fields.RejectUnknown();
  return filter;
}

std::vector<FilterSpec> ReadFilters(const nlohmann::json& list, const std::string& path) {
  std::vector<FilterSpec> filters;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // List order is kept, as the renderer feeds each filter's output into the next.
    filters.push_back(ReadFilter(list[i], path + "[" + std::to_string(i) + "]"));
  }
  return filters;
}

}  // namespace

double ReadFrequency(const nlohmann::json& value, const std::string& path) {
  if (value.is_string()) {
    std::optional<std::vector<int>> notes = ParseNoteName(value.get<std::string>());
    // A name that parses to several notes is refused too, since the result is a single frequency.
    if (!notes || notes->size() != 1) {
      throw RecipeError(path, "\"" + value.get<std::string>() + "\" is not a note name (write e.g. A4, C#5, Bb3)");
    }
    return MidiToFrequency(notes->front());
  }
  return CheckedNumber(value, path, kLowestFrequency, kHighestFrequency);
}

VoiceSpec ReadVoice(JsonFields& fields) {
  VoiceSpec voice;
  voice.wave = ReadWave(fields);
  voice.duty = fields.Number("duty", 0.01, 0.99, voice.duty);
  voice.gain = fields.Number("gain", 0.0, 4.0, voice.gain);
  // Four octaves either way, so the frequency is multiplied by 1/16 up to 16.
  voice.transpose = fields.Number("transpose", -48.0, 48.0, 0.0);
  if (fields.Has("envelope")) voice.envelope = ReadEnvelope(fields.Object("envelope"), fields.PathOf("envelope"));
  // Checked before either is read, because the pitch would otherwise overwrite the frequency.
  if (fields.Has("frequency") && fields.Has("pitch")) {
    throw RecipeError(fields.Path(), "give either \"frequency\" or \"pitch\", not both");
  }
  if (fields.Has("frequency")) {
    // A fixed frequency is stored as a glide with equal ends: to / from is 1, so every moment
    // gives the same value. Setting voice.pitch also makes the voice ignore the note's pitches.
    PitchSpec constant;
    constant.from = constant.to = ReadFrequency(fields.Value("frequency"), fields.PathOf("frequency"));
    voice.pitch = constant;
  }
  if (fields.Has("pitch")) voice.pitch = ReadPitch(fields.Object("pitch"), fields.PathOf("pitch"));
  if (fields.Has("vibrato")) voice.vibrato = ReadWobble(fields.Object("vibrato"), fields.PathOf("vibrato"), 12.0);
  if (fields.Has("tremolo")) voice.tremolo = ReadWobble(fields.Object("tremolo"), fields.PathOf("tremolo"), 1.0);
  if (fields.Has("filters")) voice.filters = ReadFilters(fields.Array("filters"), fields.PathOf("filters"));
  return voice;
}

}  // namespace soundgen
