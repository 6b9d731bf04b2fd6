/*
 * Parses small song recipes, runs them through SequenceSong and compares the resulting events with
 * notes worked out by hand. OneChannelSong builds the recipe text, and NotesOf turns the events'
 * seconds and hertz back into rows and MIDI numbers, so expectations read like the melody. The
 * chord test reads the events directly, because NotesOf looks at the first frequency alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "NoteName.h"
#include "RecipeParser.h"
#include "Sequencer.h"

namespace soundgen {
namespace {

// One melodic channel; tempo 120 at 2 rows a beat makes a row 0.25 s.
SongRecipe OneChannelSong(const std::string& melody, const std::string& order = R"(["A"])",
                          const std::string& extra = "") {
  // The arguments are pasted in unescaped: extra lands between two members and so must bring its
  // own trailing comma, and order must be a whole JSON array.
  std::string text = R"({"kind": "song", "tempo": 120, "rowsPerBeat": 2, )" + extra + R"(
    "instruments": {"lead": {"wave": "triangle"}},
    "channels": {"melody": {"instrument": "lead"}},
    "phrases": {"up": "C4 E4", "twice": "@up @up"},
    "patterns": {"A": {"melody": ")" + melody + R"("}},
    "order": )" + order + "}";
  return std::get<SongRecipe>(ParseRecipeText(text, "test.json").body);
}

// Equality compares the doubles exactly. That holds for whole rows because a row of 0.25 s is a
// power of two, so dividing by it adds no rounding error.
struct Heard {
  double startRow;
  double gateRows;
  int midi;
  bool operator==(const Heard&) const = default;
};

// GoogleTest prints a failed comparison through this operator.
std::ostream& operator<<(std::ostream& out, const Heard& heard) {
  return out << "{row " << heard.startRow << ", " << heard.gateRows << " rows, midi " << heard.midi << "}";
}

std::vector<Heard> NotesOf(const SongRecipe& song, int passes = 1) {
  std::vector<Heard> heard;
  for (const NoteEvent& event : SequenceSong(song, passes)) {
    double row = song.RowSeconds();
    // Inverts equal temperament with A4 = 440 Hz = 69: 220 Hz gives 12 * -1 + 69 = 57. Rounding
    // absorbs the floating-point error of the logarithm.
    int midi = static_cast<int>(std::lround(12.0 * std::log2(event.play.frequencies.at(0) / 440.0) + 69.0));
    heard.push_back({event.start / row, event.play.gate / row, midi});
  }
  return heard;
}

struct SequenceCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  std::string melody;
  std::vector<Heard> expected;
};

class SequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceTest, NotesSoundUntilTheNextNoteOrRest) {
  EXPECT_EQ(NotesOf(OneChannelSong(GetParam().melody)), GetParam().expected);
}

// The phrase "up" is C4 E4, or 60 64, so "@up+2 ." gives 62 and 66, with the hold stretching 66 to
// two rows. "@twice-12" carries its shift through both inner phrases: 48 52 48 52.
INSTANTIATE_TEST_SUITE_P(
    Patterns, SequenceTest,
    ::testing::Values(SequenceCase{"HoldsExtend", "C4 . . -", {{0, 3, 60}}},
                      SequenceCase{"NextNoteEnds", "C4 E4 . .", {{0, 1, 60}, {1, 3, 64}}},
                      SequenceCase{"LastNoteLastsToTheEnd", "- - A4 .", {{2, 2, 69}}},
                      SequenceCase{"BarLinesTakeNoRow", "C4 | . | D4", {{0, 2, 60}, {2, 1, 62}}},
                      SequenceCase{"RepeatedNote", "C4*2 .", {{0, 1, 60}, {1, 2, 60}}},
                      SequenceCase{"RepeatedHold", "C4 .*3 -", {{0, 4, 60}}},
                      SequenceCase{"TransposedPhrase", "@up+2 .", {{0, 1, 62}, {1, 2, 66}}},
                      SequenceCase{"NestedPhrasesTranspose", "@twice-12", {{0, 1, 48}, {1, 1, 52}, {2, 1, 48}, {3, 1, 52}}},
                      SequenceCase{"FlatsAndSharps", "Bb3 C#5", {{0, 1, 58}, {1, 1, 73}}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// When the song loops, a hold at its start continues the note the song ended on.
TEST(Sequencer, HoldAtTheStartContinuesTheLastNoteOfThePassBefore) {
  // A pass has four rows. The hold in row 0 has nothing to extend in the first pass, but in the
  // second it stretches the E4 from row 3 to two rows. The E4 in row 7 gets one row, since no
  // third pass follows.
  SongRecipe song = OneChannelSong(". C4 - E4");
  std::vector<Heard> expected = {{1, 1, 60}, {3, 2, 64}, {5, 1, 60}, {7, 1, 64}};
  EXPECT_EQ(NotesOf(song, 2), expected);
}

TEST(Sequencer, ChordsCarryAllTheirNotes) {
  SongRecipe song = OneChannelSong("A3:min7");
  std::vector<NoteEvent> events = SequenceSong(song, 1);
  ASSERT_EQ(events.size(), 1u);
  ASSERT_EQ(events[0].play.frequencies.size(), 4u);
  EXPECT_DOUBLE_EQ(events[0].play.frequencies[0], 220.0);
  // A3 is MIDI 57, and the top note of a minor seventh chord lies 10 semitones above its root.
  EXPECT_DOUBLE_EQ(events[0].play.frequencies[3], MidiToFrequency(57 + 10));
}

TEST(Sequencer, SwingDelaysEverySecondRow) {
  SongRecipe song = OneChannelSong("C4 D4 E4 F4", R"(["A"])", R"("swing": 0.2,)");
  std::vector<Heard> heard = NotesOf(song);
  ASSERT_EQ(heard.size(), 4u);
  // Row 1 starts 0.2 rows late while row 2 stays in place, so the note before the delay grows to
  // 1.2 rows and the delayed one shrinks to 0.8.
  EXPECT_DOUBLE_EQ(heard[1].startRow, 1.2);
  EXPECT_DOUBLE_EQ(heard[2].startRow, 2.0);
  EXPECT_DOUBLE_EQ(heard[0].gateRows, 1.2);
  EXPECT_DOUBLE_EQ(heard[1].gateRows, 0.8);
}

}  // namespace
}  // namespace soundgen
