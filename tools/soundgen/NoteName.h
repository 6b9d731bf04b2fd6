#pragma once
// Note names as musicians write them: a letter A-G, an optional sharp (#) or flat (b), an octave
// 0-8 ("C4" is middle C, "A4" is 440 Hz), optionally a chord after a colon ("A3:min7").
#include <optional>
#include <string_view>
#include <vector>

namespace soundgen {

// The MIDI note numbers the name stands for (one, or a chord's), or nothing if it is not a note.
std::optional<std::vector<int>> ParseNoteName(std::string_view text);

// The chord qualities a name may carry after its colon, for messages.
std::string_view ChordQualities();

double MidiToFrequency(double midiNote);

}  // namespace soundgen
