#pragma once

namespace soundgen {

// Noise is white unless the voice has a pitch; then it is sample-and-hold noise that draws a new
// value at that rate, which gives the crunchy, tuned noise of old sound chips.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

}  // namespace soundgen
