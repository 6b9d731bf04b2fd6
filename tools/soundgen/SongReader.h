#pragma once
// Reads the song fields of a recipe: tempo, rowsPerBeat, swing, loop, instruments, channels,
// phrases, patterns and order.
#include "JsonFields.h"
#include "SongRecipe.h"

namespace soundgen {

SongRecipe ReadSong(JsonFields& fields);

// Whole length of the song's order in seconds.
double SongSeconds(const SongRecipe& song);

}  // namespace soundgen
