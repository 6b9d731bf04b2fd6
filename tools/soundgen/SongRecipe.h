#pragma once
// A song in tracker form: channels play rows of notes at a fixed tempo, patterns are blocks of
// rows for every channel, and the order strings patterns into the song.
#include <map>
#include <string>
#include <vector>

#include "VoiceSpec.h"

namespace soundgen {

// Several voices sounding together on every note (a pad of detuned saws, a bell with its
// overtone).
struct InstrumentSpec {
  std::vector<VoiceSpec> voices;
};

// What one row of one channel does.
struct Step {
  enum class Kind { Hold, Rest, Note, Hit };
  Kind kind = Kind::Hold;
  std::vector<int> midiNotes;  // Note: one pitch, or the pitches of a chord
  std::string hit;             // Hit: the kit key that was struck
};

struct ChannelSpec {
  std::string name;
  std::string instrument;                  // melodic channels
  std::map<std::string, std::string> kit;  // drum channels: key -> instrument
  double volume = 1.0;
  double arpeggio = 0.0;  // seconds per chord note; 0 plays chords as chords

  bool IsKit() const { return !kit.empty(); }
};

struct PatternSpec {
  std::string name;
  std::size_t rows = 0;
  std::map<std::string, std::vector<Step>> steps;  // by channel; a missing channel rests
};

struct SongRecipe {
  double tempo = 120.0;  // beats per minute
  int rowsPerBeat = 2;
  double swing = 0.0;  // fraction of a row by which every second row is late
  bool loop = true;
  std::map<std::string, InstrumentSpec> instruments;
  std::vector<ChannelSpec> channels;
  std::map<std::string, PatternSpec> patterns;
  std::vector<std::string> order;

  double RowSeconds() const { return 60.0 / tempo / rowsPerBeat; }
};

}  // namespace soundgen
