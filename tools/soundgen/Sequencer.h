#pragma once
// Turns a song's order of patterns into timed notes: each note sounds from its row until the next
// note or rest on its channel.
#include <vector>

#include "SongRecipe.h"
#include "VoiceRenderer.h"

namespace soundgen {

struct NoteEvent {
  const InstrumentSpec* instrument = nullptr;
  double start = 0.0;  // seconds
  NotePlay play;
};

// The notes of `passes` plays of the order back to back; a hold at the start of a pass continues
// the last note of the pass before, as it does when a looping song wraps.
std::vector<NoteEvent> SequenceSong(const SongRecipe& song, int passes);

// When row `row` starts, in seconds, swing included.
double RowStart(const SongRecipe& song, std::size_t row);

}  // namespace soundgen
