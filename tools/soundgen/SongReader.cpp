/*
 * Builds a SongRecipe from JSON in dependency order: instruments first, then the channels that
 * name them, phrases, patterns written for those channels, and last the order that names the
 * patterns. Each reader gets the partly filled song and checks names against what is already in
 * it, so moving a step earlier would make valid names look unknown. Links stay plain strings in
 * the result, and later lookups rely on these checks. The first problem throws RecipeError with
 * the path of the field.
 */
#include "SongReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "PatternReader.h"
#include "RecipeError.h"
#include "VoiceReader.h"

namespace soundgen {

namespace {

// Phrase names must stay clear of the characters that pattern text gives a meaning, such as + and
// - for transposing, * for repeats and spaces between tokens. The cast matters because isalnum is
// undefined for negative char values.
bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

// An instrument is either a list of voices under "layers" or, in the short form, one voice whose
// fields sit directly in the instrument object.
InstrumentSpec ReadInstrument(const nlohmann::json& value, const std::string& path) {
  JsonFields fields(value, path);
  InstrumentSpec instrument;
  if (fields.Has("layers")) {
    const nlohmann::json& layers = fields.Array("layers");
    if (layers.empty()) throw RecipeError(fields.PathOf("layers"), "needs at least one voice");
    for (std::size_t i = 0; i < layers.size(); ++i) {
      JsonFields voiceFields(layers[i], fmt::format("{}[{}]", fields.PathOf("layers"), i));
      instrument.voices.push_back(ReadVoice(voiceFields));
      // Each layer has its own JsonFields, so its unread fields must be rejected here; the check
      // after the loop covers only the instrument object. That one also refuses voice fields
      // written beside "layers", since nothing reads them there.
      voiceFields.RejectUnknown();
    }
  } else {
    instrument.voices.push_back(ReadVoice(fields));
  }
  fields.RejectUnknown();
  return instrument;
}

std::map<std::string, InstrumentSpec> ReadInstruments(const nlohmann::json& value, const std::string& path) {
  std::map<std::string, InstrumentSpec> instruments;
  for (const auto& [name, instrument] : value.items()) {
    instruments[name] = ReadInstrument(instrument, path + "." + name);
  }
  if (instruments.empty()) throw RecipeError(path, "needs at least one instrument");
  return instruments;
}

// The reference points into song.instruments. ReadChannel ignores it and calls this only for the
// check.
const InstrumentSpec& FindInstrument(const SongRecipe& song, const std::string& name, const std::string& path) {
  auto found = song.instruments.find(name);
  if (found == song.instruments.end()) throw RecipeError(path, "no instrument called \"" + name + "\"");
  return found->second;
}

void CheckKitInstrument(const SongRecipe& song, const std::string& name, const std::string& path) {
  for (const VoiceSpec& voice : FindInstrument(song, name, path).voices) {
    // A kit hit brings no frequency, so a voice without its own pitch would be rendered at 0 Hz.
    // Noise is exempt because the oscillator takes 0 as white noise.
    if (!voice.pitch && voice.wave != Waveform::Noise) {
      throw RecipeError(path, "instrument \"" + name +
                                  "\" is struck from a kit, which plays no notes, so each of its voices needs "
                                  "its own \"frequency\" or \"pitch\"");
    }
  }
}

ChannelSpec ReadChannel(const SongRecipe& song, const std::string& name, const nlohmann::json& value,
                        const std::string& path) {
  JsonFields fields(value, path);
  ChannelSpec channel;
  channel.name = name;
  // Equal answers mean both fields or neither, and both cases are refused.
  if (fields.Has("instrument") == fields.Has("kit")) {
    throw RecipeError(path, "give a channel either an \"instrument\" or a \"kit\"");
  }
  if (fields.Has("instrument")) {
    channel.instrument = fields.String("instrument");
    FindInstrument(song, channel.instrument, fields.PathOf("instrument"));
  } else {
    for (const auto& [key, instrument] : fields.Object("kit").items()) {
      std::string keyPath = fields.PathOf("kit") + "." + key;
      if (!instrument.is_string()) throw RecipeError(keyPath, "expected an instrument name, found " + engine::DescribeJson(instrument));
      // PatternReader takes these tokens for itself before it looks in the kit, so such a key
      // could not be struck: "x*2" would be read as x played twice.
      if (key == "." || key == "-" || key == "|" || key.find_first_of("@* ") != std::string::npos) {
        throw RecipeError(keyPath, "a kit key may not be . - | or contain @, * or spaces");
      }
      CheckKitInstrument(song, instrument.get<std::string>(), keyPath);
      channel.kit[key] = instrument.get<std::string>();
    }
    // IsKit() is true only for a non-empty kit, so an empty one would turn this into a melodic
    // channel without an instrument.
    if (channel.kit.empty()) throw RecipeError(fields.PathOf("kit"), "needs at least one key");
  }
  channel.volume = fields.Number("volume", 0.0, 4.0, 1.0);
  channel.arpeggio = fields.Number("arpeggio", 0.0, 1.0, 0.0);
  fields.RejectUnknown();
  return channel;
}

// Phrases are optional, and their text is only joined here, not parsed.
std::map<std::string, std::string> ReadPhrases(JsonFields& fields) {
  std::map<std::string, std::string> phrases;
  if (!fields.Has("phrases")) return phrases;
  for (const auto& [name, text] : fields.Object("phrases").items()) {
    std::string path = fields.PathOf("phrases") + "." + name;
    if (!IsPlainName(name)) throw RecipeError(path, "a phrase name may hold only letters, digits and _");
    phrases[name] = PatternReader::JoinLines(text, path);
  }
  return phrases;
}

PatternSpec ReadPattern(const SongRecipe& song, const PatternReader& reader, const std::string& name,
                        const nlohmann::json& value, const std::string& path) {
  JsonFields fields(value, path);
  // Names the unknown channel directly. The loop below asks only for the song's own channels, so a
  // misspelt one would otherwise be dropped silently.
  for (const auto& [channelName, unused] : value.items()) {
    bool known = std::any_of(song.channels.begin(), song.channels.end(),
                             [&](const ChannelSpec& channel) { return channel.name == channelName; });
    if (!known) throw RecipeError(path, "no channel called \"" + channelName + "\"");
  }
  PatternSpec pattern;
  pattern.name = name;
  std::string firstChannel;
  for (const ChannelSpec& channel : song.channels) {
    if (!fields.Has(channel.name)) continue;
    std::vector<Step> steps = reader.Read(fields.Value(channel.name), channel, fields.PathOf(channel.name));
    // Empty text, or text with nothing but bar lines, expands to no steps.
    if (steps.empty()) throw RecipeError(fields.PathOf(channel.name), "has no rows");
    // The first channel found, in the song's channel order, sets the pattern's length and the
    // others must match it: 16 rows against 15 throws.
    if (firstChannel.empty()) {
      firstChannel = channel.name;
      pattern.rows = steps.size();
    } else if (steps.size() != pattern.rows) {
      throw RecipeError(path, fmt::format("channel \"{}\" has {} rows but \"{}\" has {}; every channel of a "
                                          "pattern must be as long",
                                          channel.name, steps.size(), firstChannel, pattern.rows));
    }
    pattern.steps[channel.name] = std::move(steps);
  }
  if (firstChannel.empty()) throw RecipeError(path, "plays on no channel (name at least one of the song's channels)");
  return pattern;
}

std::vector<std::string> ReadOrder(const SongRecipe& song, JsonFields& fields) {
  const nlohmann::json& list = fields.Array("order");
  if (list.empty()) throw RecipeError(fields.PathOf("order"), "needs at least one pattern");
  std::vector<std::string> order;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string path = fmt::format("{}[{}]", fields.PathOf("order"), i);
    if (!list[i].is_string()) throw RecipeError(path, "expected a pattern name, found " + engine::DescribeJson(list[i]));
    std::string name = list[i].get<std::string>();
    // SongSeconds looks these names up with at(), which would throw std::out_of_range for an
    // unknown one. The same pattern may be listed more than once.
    if (!song.patterns.contains(name)) throw RecipeError(path, "no pattern called \"" + name + "\"");
    order.push_back(name);
  }
  return order;
}

}  // namespace

// Covers one pass through the order, counting a pattern each time it is listed. At tempo 120 with
// 2 rows per beat a row lasts 0.25 s, so a 16-row pattern listed twice gives 8 s. Swing does not
// enter the sum. RenderLoop cuts the loop at this length.
double SongSeconds(const SongRecipe& song) {
  std::size_t rows = 0;
  for (const std::string& name : song.order) rows += song.patterns.at(name).rows;
  return static_cast<double>(rows) * song.RowSeconds();
}

SongRecipe ReadSong(JsonFields& fields) {
  SongRecipe song;
  // The lower limits here and for rowsPerBeat keep RowSeconds() from dividing by zero. Rows last
  // from 60 / 400 / 16, about 0.009 s, to 60 / 20 / 1 = 3 s.
  song.tempo = fields.Number("tempo", 20.0, 400.0);
  double rowsPerBeat = fields.Number("rowsPerBeat", 1.0, 16.0, song.rowsPerBeat);
  // Without this check the cast would quietly turn 2.5 into 2.
  if (rowsPerBeat != std::floor(rowsPerBeat)) throw RecipeError(fields.PathOf("rowsPerBeat"), "must be a whole number");
  song.rowsPerBeat = static_cast<int>(rowsPerBeat);
  song.swing = fields.Number("swing", 0.0, 0.5, 0.0);
  song.loop = fields.Bool("loop", true);
  song.instruments = ReadInstruments(fields.Object("instruments"), fields.PathOf("instruments"));
  for (const auto& [name, channel] : fields.Object("channels").items()) {
    song.channels.push_back(ReadChannel(song, name, channel, fields.PathOf("channels") + "." + name));
  }
  if (song.channels.empty()) throw RecipeError(fields.PathOf("channels"), "needs at least one channel");
  // The reader takes over the phrases and serves all patterns, so they must be read before the
  // first pattern.
  PatternReader reader(ReadPhrases(fields));
  for (const auto& [name, pattern] : fields.Object("patterns").items()) {
    song.patterns[name] = ReadPattern(song, reader, name, pattern, fields.PathOf("patterns") + "." + name);
  }
  song.order = ReadOrder(song, fields);
  return song;
}

}  // namespace soundgen
