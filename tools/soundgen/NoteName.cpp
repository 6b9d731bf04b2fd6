/*
 * Turns a note token into MIDI numbers by cutting it at the first colon. The part before it
 * becomes a root note; the part after it picks a list of semitone offsets that are added to that
 * root. Input that does not fit gives nullopt instead of an exception, which leaves the wording of
 * the error to the caller.
 */
#include "NoteName.h"

#include <array>
#include <cmath>
#include <utility>

namespace soundgen {

namespace {

struct Chord {
  std::string_view name;
  std::vector<int> intervals;
};

// ChordQualities() spells out these same names by hand, so a chord added here has to be added
// there as well.
const std::vector<Chord>& Chords() {
  static const std::vector<Chord> chords = {
      {"maj", {0, 4, 7}},      {"min", {0, 3, 7}},       {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"min7", {0, 3, 7, 10}},  {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},
      {"5", {0, 7}},           {"6", {0, 4, 7, 9}},      {"add9", {0, 4, 7, 14}},
  };
  return chords;
}

std::optional<int> LetterSemitone(char letter) {
  constexpr std::array<std::pair<char, int>, 7> letters = {
      {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}}};
  for (auto [name, semitone] : letters) {
    if (name == letter) return semitone;
  }
  return std::nullopt;
}

std::optional<int> ParseSingleNote(std::string_view text) {
  // Two characters are a letter and an octave, three add an accidental between them.
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  std::optional<int> semitone = LetterSemitone(text[0]);
  if (!semitone) return std::nullopt;
  std::size_t at = 1;
  if (text.size() == 3) {
    if (text[1] == '#') *semitone += 1;
    else if (text[1] == 'b') *semitone -= 1;
    else return std::nullopt;
    at = 2;
  }
  char octave = text[at];
  if (octave < '0' || octave > '8') return std::nullopt;
  // The + 1 is there because MIDI counts from octave -1: C4 gives 12 * 5 + 0 = 60. An accidental
  // may cross the octave, so Cb4 is 59.
  return 12 * (octave - '0' + 1) + *semitone;
}

}  // namespace

std::optional<std::vector<int>> ParseNoteName(std::string_view text) {
  std::size_t colon = text.find(':');
  std::optional<int> root = ParseSingleNote(text.substr(0, colon));
  if (!root) return std::nullopt;
  if (colon == std::string_view::npos) return std::vector<int>{*root};
  std::string_view quality = text.substr(colon + 1);
  for (const Chord& chord : Chords()) {
    if (chord.name != quality) continue;
    std::vector<int> notes;
    for (int interval : chord.intervals) notes.push_back(*root + interval);
    return notes;
  }
  return std::nullopt;
}

std::string_view ChordQualities() { return "maj, min, 7, maj7, min7, sus2, sus4, dim, aug, 5, 6, add9"; }

double MidiToFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

}  // namespace soundgen
