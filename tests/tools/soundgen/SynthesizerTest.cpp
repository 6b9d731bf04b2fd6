#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "RecipeParser.h"
#include "Synthesizer.h"

namespace soundgen {
namespace {

std::vector<float> Render(const std::string& text) { return Synthesize(ParseRecipeText(text, "test.json")); }

float LargestStep(const std::vector<float>& samples) {
  float largest = 0.0f;
  for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// A pad whose last chord rings far past the end of the song, with an echo: rendered naively,
// the file would end loud and start silent.
const char* const kLoopingPad = R"({
  "kind": "song", "tempo": 120, "rowsPerBeat": 1, "level": {"peak": 0.8},
  "echo": {"beats": 0.5, "feedback": 0.5, "mix": 0.4},
  "instruments": {"pad": {"wave": "saw", "envelope": {"attack": 0.3, "release": 1.5},
                          "filters": [{"type": "lowpass", "cutoff": 1200}]}},
  "channels": {"chords": {"instrument": "pad"}},
  "patterns": {"A": {"chords": "- C4:maj . . - - F3:maj ."}},
  "order": ["A"]
})";

TEST(Synthesizer, LoopLastsExactlyItsRowsAndJoinsWithoutAStep) {
  std::vector<float> samples = Render(kLoopingPad);
  ASSERT_EQ(samples.size(), 8u * 22050u / 2u);  // 8 rows at 2 beats a second
  float seam = std::abs(samples.front() - samples.back());
  EXPECT_LE(seam, LargestStep(samples));
  // The start carries the last chord's release and echo, so it is not silent.
  EXPECT_GT(std::abs(samples[100]), 0.01f);
}

TEST(Synthesizer, OneShotReachesItsPeakAndEndsAtZero) {
  std::vector<float> samples = Render(R"({"kind": "effect", "level": {"peak": 0.6}, "layers": [
    {"wave": "square", "frequency": 300, "length": 0.2, "envelope": {"sustain": 1, "release": 0.5}}]})");
  EXPECT_NEAR(Peak(samples), 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(samples.back(), 0.0f);
  // The release tail below hearing is cut, so the effect ends well before its envelope's 0.7 s.
  EXPECT_LT(samples.size(), static_cast<std::size_t>(0.7 * 22050));
}

TEST(Synthesizer, LopsidedWaveCarriesNoDc) {
  std::vector<float> samples = Render(R"({"kind": "effect", "layers": [
    {"wave": "square", "duty": 0.1, "frequency": 220, "length": 1.0}]})");
  double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  EXPECT_LT(std::abs(mean), 0.01);
}

TEST(Synthesizer, LayersStartWhereTheySay) {
  std::vector<float> samples = Render(R"({"kind": "effect", "layers": [
    {"wave": "sine", "frequency": 440, "length": 0.05},
    {"wave": "sine", "frequency": 880, "start": 0.5, "length": 0.05}]})");
  auto quiet = [&](double from, double to) {
    return std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(from * 22050),
                       samples.begin() + static_cast<std::ptrdiff_t>(to * 22050),
                       [](float s) { return std::abs(s) < 0.001f; });
  };
  EXPECT_TRUE(quiet(0.2, 0.49));
  EXPECT_FALSE(quiet(0.5, 0.55));
}

}  // namespace
}  // namespace soundgen
