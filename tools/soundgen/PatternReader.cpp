/*
 * Turns a channel's text into a flat list of steps, one per row, by recursive expansion. Read
 * joins the JSON strings, and Expand cuts the result into tokens, takes off any repeat count, then
 * either gets one step from ParseStep or goes through ExpandPhrase back into Expand with the
 * phrase's text. A Context carries the channel, error path, summed transposition and depth
 * downwards, while all levels append to the same vector.
 */
#include "PatternReader.h"

#include <charconv>
#include <fmt/format.h>

#include "JsonFields.h"
#include "NoteName.h"
#include "RecipeError.h"

namespace soundgen {

namespace {

// Phrases may use phrases; deeper than this is a phrase that (through others) uses itself.
constexpr int kDeepestPhrase = 8;
constexpr int kMostRepeats = 256;
// Nested repeats multiply; a recipe that asks for more rows than this is a mistake, and refusing
// it early keeps a typo from exhausting memory before the song's length is even checked.
constexpr std::size_t kMostRows = 1 << 16;
// Middle C (C4) is MIDI 60, so these bounds are C0 and C9. They apply to the note after
// transposing.
constexpr int kLowestMidi = 12;
constexpr int kHighestMidi = 120;

// The tokens are views into text, so text must outlive them.
std::vector<std::string_view> SplitTokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t start = text.find_first_not_of(" \t\n", at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\n", start);
    if (end == std::string_view::npos) end = text.size();
    tokens.push_back(text.substr(start, end - start));
    at = end;
  }
  return tokens;
}

// from_chars takes a minus sign but no plus, so a leading + is dropped first. Leftover characters
// ("4x"), an empty text or a value too big for int give nothing.
std::optional<int> ParseInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string KitKeys(const ChannelSpec& channel) {
  std::string keys;
  for (const auto& [key, instrument] : channel.kit) keys += (keys.empty() ? "" : ", ") + key;
  return keys;
}

}  // namespace

// Phrases are stored as raw text and parsed afresh at each use, so a bad note in one is reported
// only when a pattern plays it.
PatternReader::PatternReader(std::map<std::string, std::string> phrases) : phrases_(std::move(phrases)) {}

std::string PatternReader::JoinLines(const nlohmann::json& text, const std::string& path) {
  if (text.is_string()) return text.get<std::string>();
  if (!text.is_array()) {
    throw RecipeError(path, "expected the channel's notes as a string or a list of strings, found " +
                                engine::DescribeJson(text));
  }
  std::string joined;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!text[i].is_string()) {
      throw RecipeError(fmt::format("{}[{}]", path, i), "expected a string, found " + engine::DescribeJson(text[i]));
    }
    // The trailing space keeps the last token of one line apart from the first of the next: ["C4",
    // "E4"] becomes "C4 E4 ", not "C4E4".
    joined += text[i].get<std::string>() + " ";
  }
  return joined;
}

std::vector<Step> PatternReader::Read(const nlohmann::json& text, const ChannelSpec& channel,
                                      const std::string& path) const {
  std::vector<Step> steps;
  Expand(JoinLines(text, path), Context{channel, path}, steps);
  return steps;
}

void PatternReader::Expand(std::string_view text, const Context& context, std::vector<Step>& out) const {
  for (std::string_view token : SplitTokens(text)) {
    if (token == "|") continue;
    int repeats = 1;
    // The count comes off before the rest is examined, so "@riff+5*2" becomes "@riff+5" expanded
    // twice and ExpandPhrase sees a plain number after the sign.
    if (std::size_t star = token.rfind('*'); star != std::string_view::npos) {
      std::optional<int> count = ParseInteger(token.substr(star + 1));
      if (!count || *count < 1 || *count > kMostRepeats) {
        throw RecipeError(context.path, fmt::format("\"{}\": the count after * must be 1 to {}", token, kMostRepeats));
      }
      repeats = *count;
      token = token.substr(0, star);
    }
    for (int i = 0; i < repeats; ++i) {
      if (token.starts_with('@')) ExpandPhrase(token.substr(1), context, out);
      else out.push_back(ParseStep(token, context));
      // out is shared by all nesting levels, so this counts the channel's rows so far, not one
      // phrase's. A 256-row phrase repeated 256 times gives exactly 65536 rows and passes; one
      // more row throws.
      if (out.size() > kMostRows) {
        throw RecipeError(context.path, fmt::format("expands to more than {} rows", kMostRows));
      }
    }
  }
}

void PatternReader::ExpandPhrase(std::string_view reference, const Context& context, std::vector<Step>& out) const {
  // "riff-2" splits into "riff" and "-2", sign included. This relies on phrase names holding no +
  // or -, which SongReader enforces.
  std::size_t sign = reference.find_first_of("+-");
  std::string name(reference.substr(0, sign));
  int transpose = 0;
  if (sign != std::string_view::npos) {
    std::optional<int> semitones = ParseInteger(reference.substr(sign));
    if (!semitones) {
      throw RecipeError(context.path, fmt::format("\"@{}\": the transposition must be whole semitones, like @{}+5", reference, name));
    }
    transpose = *semitones;
  }
  auto phrase = phrases_.find(name);
  if (phrase == phrases_.end()) throw RecipeError(context.path, "no phrase called \"" + name + "\"");
  if (context.depth >= kDeepestPhrase) {
    throw RecipeError(context.path, "phrase \"" + name + "\" nests too deep (does it use itself?)");
  }
  // Transpositions add up: "@b-2" inside a phrase played as "@a+5" ends up 3 semitones higher.
  Context inner{context.channel, context.path + " (in phrase \"" + name + "\")",
                context.transpose + transpose, context.depth + 1};
  Expand(phrase->second, inner, out);
}

Step PatternReader::ParseStep(std::string_view token, const Context& context) const {
  Step step;
  // A fresh Step is already a Hold. Hold and rest are tested before the kit, so they mean the same
  // on drum channels.
  if (token == ".") return step;
  if (token == "-") {
    step.kind = Step::Kind::Rest;
    return step;
  }
  if (context.channel.IsKit()) {
    if (!context.channel.kit.contains(std::string(token))) {
      throw RecipeError(context.path, fmt::format("\"{}\" is not a key of channel \"{}\"'s kit ({})", token,
                                                  context.channel.name, KitKeys(context.channel)));
    }
    step.kind = Step::Kind::Hit;
    // The context's transposition is not applied here, so "@beat+5" on a kit channel hits the same
    // keys as "@beat".
    step.hit = token;
    return step;
  }
  std::optional<std::vector<int>> notes = ParseNoteName(token);
  if (!notes) {
    throw RecipeError(context.path,
                      fmt::format("\"{}\" is not a note (write e.g. C4, F#3, Bb2, or A3:min with one of {}), "
                                  "nor . - | or @phrase",
                                  token, ChordQualities()));
  }
  step.kind = Step::Kind::Note;
  for (int note : *notes) {
    int transposed = note + context.transpose;
    if (transposed < kLowestMidi || transposed > kHighestMidi) {
      throw RecipeError(context.path, fmt::format("\"{}\" transposed by {} leaves the range C0..C9", token, context.transpose));
    }
    step.midiNotes.push_back(transposed);
  }
  return step;
}

}  // namespace soundgen
