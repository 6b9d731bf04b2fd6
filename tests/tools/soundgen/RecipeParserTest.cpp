/*
 * Checks the recipe parser by its error messages, and the command by its exit codes and output.
 * Broken texts are made by changing one piece of a valid song or by wrapping a layer in a minimal
 * effect, then passed to ParseRecipeText, whose RecipeError must start with the file name and
 * contain the place and the problem. The command tests call RunCommandLine in this same process
 * with a stream for its errors, so they need no shell; only they and the missing-file test go by
 * way of a path on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CommandLine.h"
#include "RecipeError.h"
#include "RecipeParser.h"

namespace soundgen {
namespace {

// A small song that uses every part of the format; the error cases below break one thing each.
const char* const kSong = R"({
  "kind": "song", "tempo": 120, "rowsPerBeat": 2,
  "instruments": {
    "lead": {"wave": "square", "duty": 0.25, "envelope": {"attack": 0.01, "sustain": 0.5}},
    "kick": {"wave": "sine", "pitch": {"from": 120, "to": 50}},
    "hat": {"wave": "noise", "filters": [{"type": "highpass", "cutoff": 5000}]}
  },
  "channels": {
    "melody": {"instrument": "lead"},
    "drums": {"kit": {"k": "kick", "h": "hat"}}
  },
  "phrases": {"riff": "C4 E4 G4 ."},
  "patterns": {"A": {"melody": "@riff @riff+5", "drums": "k h k h k h k h"}},
  "order": ["A", "A"]
})";

// Changes the first occurrence only. If the words are not found the expectation fails and the text
// comes back unchanged, so an edit to kSong that leaves a case behind is reported instead of
// quietly testing the valid song.
std::string Replace(std::string text, const std::string& find, const std::string& replace) {
  std::size_t at = text.find(find);
  EXPECT_NE(at, std::string::npos) << find;
  return at == std::string::npos ? text : text.replace(at, find.size(), replace);
}

// The words to find must match kSong to the letter, spaces included.
std::string SongWith(const std::string& find, const std::string& replace) { return Replace(kSong, find, replace); }

// Wraps one layer in the smallest effect. The extra fields go in front of "layers", so they have
// to end with a comma, as in "qualty": 0.2, above all when adding a case.
std::string Effect(const std::string& layer, const std::string& extra = "") {
  return R"({"kind": "effect", )" + extra + R"("layers": [)" + layer + "]}";
}

struct BrokenRecipe {
  // Used as the test's name, so it must be unique and made of letters, digits and underscores.
  const char* name;
  std::string text;
  std::string where;    // the field path (or line) the message must point at
  std::string problem;  // words the message must use
};

// GoogleTest finds this by its name and argument type and uses it to print a parameter. Failures
// then show the short name and not the whole recipe.
void PrintTo(const BrokenRecipe& broken, std::ostream* out) { *out << broken.name; }

class BrokenRecipeTest : public ::testing::TestWithParam<BrokenRecipe> {};

// Each case must be refused with a RecipeError; an exception of another type is not caught and
// fails the test. The file name has to open the message, while the place and the problem may stand
// anywhere in it.
TEST_P(BrokenRecipeTest, NamesTheFileThePlaceAndTheProblem) {
  const BrokenRecipe& broken = GetParam();
  try {
    ParseRecipeText(broken.text, "broken.json");
    FAIL() << "accepted: " << broken.text;
  } catch (const RecipeError& error) {
    std::string message = error.what();
    EXPECT_TRUE(message.starts_with("broken.json: ")) << message;
    EXPECT_NE(message.find(broken.where), std::string::npos) << message;
    EXPECT_NE(message.find(broken.problem), std::string::npos) << message;
  }
}

// Left without its closing brace on purpose: a case either appends more fields and closes the
// layer itself, or just adds "}".
const char* const kSine = R"({"wave": "sine", "frequency": 440, "length": 0.1)";

// Most rows differ from a valid recipe in one value; a few depend on sums. SongTooLong sets the
// tempo to 20, so a row lasts 60 / 20 / 2 = 1.5 seconds, a pattern of 8 rows 12 seconds, and
// sixteen of them 192. RepeatsExplode nests three repeats of 256: riff has 256 rows, r2 has 65536,
// which is still at the limit, and r3 would have 16777216. ChannelsOfUnequalLength leaves the
// melody its 8 rows and cuts the drums to 3. If kSong changes, these figures and the quoted row
// counts change with it.
INSTANTIATE_TEST_SUITE_P(
    Recipes, BrokenRecipeTest,
    ::testing::Values(
        BrokenRecipe{"CutShort", R"({"kind": "effect",)", "line 1", "not valid JSON"},
        BrokenRecipe{"NotAnObject", "[1, 2]", "", "expected an object"},
        BrokenRecipe{"NoKind", R"({"layers": []})", "", "missing field \"kind\""},
        BrokenRecipe{"UnknownKind", R"({"kind": "music"})", "kind", "unknown kind \"music\""},
        BrokenRecipe{"MisspeltTopField", Effect(std::string(kSine) + "}", R"("qualty": 0.2, )"), "",
                     "unknown field \"qualty\""},
        BrokenRecipe{"MisspeltNestedField", Effect(std::string(kSine) + R"(, "envelope": {"atack": 0.01}})"),
                     "layers[0].envelope", "unknown field \"atack\""},
        BrokenRecipe{"UnknownWave", Effect(R"({"wave": "sawtooth", "frequency": 440, "length": 0.1})"),
                     "layers[0].wave", "unknown wave \"sawtooth\""},
        BrokenRecipe{"NumberAsText", Effect(R"({"wave": "sine", "frequency": 440, "length": "long"})"),
                     "layers[0].length", "expected a number, found the string \"long\""},
        BrokenRecipe{"SustainAboveOne", Effect(std::string(kSine) + R"(, "envelope": {"sustain": 1.5}})"),
                     "layers[0].envelope.sustain", "out of range"},
        BrokenRecipe{"NegativeLength", Effect(R"({"wave": "sine", "frequency": 440, "length": -1})"),
                     "layers[0].length", "out of range"},
        BrokenRecipe{"HugeLength", Effect(R"({"wave": "sine", "frequency": 440, "length": 1e9})"),
                     "layers[0].length", "out of range"},
        BrokenRecipe{"NotANumberAtAll", Effect(R"({"wave": "sine", "frequency": 440, "length": null})"),
                     "layers[0].length", "expected a number, found null"},
        BrokenRecipe{"ToneWithoutPitch", Effect(R"({"wave": "sine", "length": 0.1})"), "layers[0]",
                     "needs a \"frequency\" or a \"pitch\""},
        BrokenRecipe{"NoLayers", Effect(""), "layers", "needs at least one layer"},
        BrokenRecipe{"BadNoteName", Effect(R"({"wave": "sine", "frequency": "H4", "length": 0.1})"),
                     "layers[0].frequency", "\"H4\" is not a note name"},
        BrokenRecipe{"FrequencyAndPitch",
                     Effect(std::string(kSine) + R"(, "pitch": {"from": 100, "to": 200}})"), "layers[0]",
                     "either \"frequency\" or \"pitch\""},
        BrokenRecipe{"EmptyPitchSteps",
                     Effect(R"({"wave": "sine", "pitch": {"steps": [], "stepTime": 0.1}, "length": 0.1})"),
                     "layers[0].pitch.steps", "at least one frequency"},
        BrokenRecipe{"UnknownFilter",
                     Effect(std::string(kSine) + R"(, "filters": [{"type": "bandpass", "cutoff": 100}]})"),
                     "layers[0].filters[0].type", "unknown filter \"bandpass\""},
        BrokenRecipe{"OddSampleRate", Effect(std::string(kSine) + "}", R"("sampleRate": 16000, )"),
                     "sampleRate", "use 22050 or 44100"},
        BrokenRecipe{"PeakAtFullScale", Effect(std::string(kSine) + "}", R"("level": {"peak": 1.0}, )"),
                     "level.peak", "out of range"},
        BrokenRecipe{"BeatsInAnEffect",
                     Effect(std::string(kSine) + "}", R"("echo": {"beats": 1, "feedback": 0.3, "mix": 0.2}, )"),
                     "echo.beats", "only songs have beats"},
        BrokenRecipe{"TempoZero", SongWith(R"("tempo": 120)", R"("tempo": 0)"), "tempo", "out of range"},
        BrokenRecipe{"FractionalRowsPerBeat", SongWith(R"("rowsPerBeat": 2)", R"("rowsPerBeat": 2.5)"),
                     "rowsPerBeat", "whole number"},
        BrokenRecipe{"SongTooLong",
                     Replace(SongWith(R"("tempo": 120)", R"("tempo": 20)"), R"(["A", "A"])",
                             R"(["A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A"])"),
                     "order", "longer than"},
        BrokenRecipe{"UnknownInstrument", SongWith(R"("instrument": "lead")", R"("instrument": "flute")"),
                     "channels.melody.instrument", "no instrument called \"flute\""},
        BrokenRecipe{"ChannelWithoutSound", SongWith(R"({"instrument": "lead"})", "{}"), "channels.melody",
                     "either an \"instrument\" or a \"kit\""},
        BrokenRecipe{"KitDrumWithoutPitch", SongWith(R"("k": "kick")", R"("k": "lead")"), "channels.drums.kit.k",
                     "struck from a kit"},
        BrokenRecipe{"NotANote", SongWith("@riff @riff+5", "@riff C4 X9 . ."), "patterns.A.melody",
                     "\"X9\" is not a note"},
        BrokenRecipe{"UnknownChord", SongWith("@riff @riff+5", "@riff C4:major . . ."), "patterns.A.melody",
                     "\"C4:major\" is not a note"},
        BrokenRecipe{"KeyNotInKit", SongWith("k h k h k h k h", "k h k h k h k s"), "patterns.A.drums",
                     "\"s\" is not a key of channel \"drums\"'s kit (h, k)"},
        BrokenRecipe{"ChannelsOfUnequalLength", SongWith("k h k h k h k h", "k h k"), "patterns.A",
                     "channel \"melody\" has 8 rows but \"drums\" has 3"},
        BrokenRecipe{"PatternOnNoChannel", SongWith(R"("melody": "@riff @riff+5", "drums": "k h k h k h k h")",
                                                    R"("flute": "C4")"),
                     "patterns.A", "no channel called \"flute\""},
        BrokenRecipe{"UnknownPhrase", SongWith("@riff+5", "@rif+5"), "patterns.A.melody",
                     "no phrase called \"rif\""},
        BrokenRecipe{"PhraseUsesItself", SongWith(R"("riff": "C4 E4 G4 .")", R"("riff": "C4 @riff")"),
                     "(in phrase \"riff\")", "nests too deep"},
        BrokenRecipe{"RepeatsExplode",
                     Replace(SongWith(R"("riff": "C4 E4 G4 .")", R"("riff": "C4*256", "r2": "@riff*256", "r3": "@r2*256")"),
                             "@riff @riff+5", "@r3"),
                     "patterns.A.melody", "expands to more than 65536 rows"},
        BrokenRecipe{"TransposedOutOfRange", SongWith("@riff+5", "@riff+100"), "patterns.A.melody",
                     "leaves the range"},
        BrokenRecipe{"BadTransposition", SongWith("@riff+5", "@riff+five"), "patterns.A.melody",
                     "whole semitones"},
        BrokenRecipe{"RepeatedNoTimes", SongWith("k h k h k h k h", "k*0 h k h k h k h"), "patterns.A.drums",
                     "count after *"},
        BrokenRecipe{"PatternOfNothing", SongWith(R"("melody": "@riff @riff+5", "drums": "k h k h k h k h")", ""),
                     "patterns.A", "plays on no channel"},
        BrokenRecipe{"UnknownPatternInOrder", SongWith(R"(["A", "A"])", R"(["A", "B"])"), "order[1]",
                     "no pattern called \"B\""},
        BrokenRecipe{"EmptyOrder", SongWith(R"(["A", "A"])", "[]"), "order", "at least one pattern"}),
    [](const ::testing::TestParamInfo<BrokenRecipe>& info) { return std::string(info.param.name); });

TEST(RecipeParser, ReadsTheSampleSong) {
  Recipe recipe = ParseRecipeText(kSong, "song.json");
  // std::get throws if the text was read as an effect, so this line also checks the kind.
  const auto& song = std::get<SongRecipe>(recipe.body);
  // The riff "C4 E4 G4 ." is 4 rows, the rest included, and it is played twice, the second time 5
  // semitones up. That makes 8, the same as the eight drum strokes, as all channels of a pattern
  // must agree.
  EXPECT_EQ(song.patterns.at("A").rows, 8u);
  // The same pattern twice counts as two entries; repeats in the order are kept.
  EXPECT_EQ(song.order.size(), 2u);
}

// Whatever a cut-off file holds, the parser answers with a RecipeError, never a crash or a
// stray exception of the JSON library.
TEST(RecipeParser, EveryTruncationIsARecipeError) {
  const std::string song = kSong;
  // Runs from the empty text up to one that lacks only the last line break and the closing brace.
  // Since that brace closes the whole object, no shorter text can be complete, and each must be
  // refused.
  for (std::size_t length = 0; length < song.size() - 1; ++length) {
    try {
      ParseRecipeText(song.substr(0, length), "cut.json");
      // Does not end the test, so one run shows every length that was wrongly accepted.
      ADD_FAILURE() << "accepted the first " << length << " characters";
    } catch (const RecipeError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("cut.json: ")) << error.what();
    }
  }
}

TEST(RecipeParser, MissingFileIsARecipeError) {
  // A file that cannot be read must raise the same type as a bad recipe, so callers need only one
  // handler for both.
  EXPECT_THROW(ParseRecipeFile("/nonexistent/recipe.json"), RecipeError);
}

// Gives each command test a temporary folder of its own, named after the test, so that tests run
// side by side do not meet in the same files.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::temp_directory_path() /
                 ("soundgen-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  // Returns the path as a string, the form in which RunCommandLine takes its arguments. The stream
  // is a temporary that closes at the end of its statement, so the text is on disk before the path
  // is handed out.
  std::string Write(const std::string& name, const std::string& text) {
    std::filesystem::path path = directory_ / name;
    std::ofstream(path) << text;
    return path.string();
  }

  std::filesystem::path directory_;
};

TEST_F(CommandLineTest, BrokenRecipeExitsNonZeroNamesTheFileAndWritesNothing) {
  std::string recipe = Write("bad.json", Effect(R"({"wave": "sine", "frequency": "H4", "length": 0.1})"));
  std::string output = (directory_ / "bad.ogg").string();
  std::ostringstream errors;
  EXPECT_EQ(RunCommandLine({recipe, output}, errors), 1);
  // The one place that pins the whole line: program name, recipe path, field, problem, a hint with
  // valid examples and the line break. Any change of wording in the parser's note-name message
  // shows up here.
  EXPECT_EQ(errors.str(), "soundgen: " + recipe +
                              ": layers[0].frequency: \"H4\" is not a note name (write e.g. A4, C#5, Bb3)\n");
  // The recipe must be refused before the output is created, or the failed run must clean up after
  // itself.
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(CommandLineTest, MissingRecipeSaysSo) {
  std::ostringstream errors;
  // The name is a proper .ogg and the count is right, so the arguments pass and the failure is the
  // recipe's: code 1, not 2.
  EXPECT_EQ(RunCommandLine({(directory_ / "none.json").string(), (directory_ / "none.ogg").string()}, errors), 1);
  EXPECT_NE(errors.str().find("none.json: cannot open"), std::string::npos) << errors.str();
}

TEST_F(CommandLineTest, WrongArgumentsPrintUsage) {
  // No arguments, one, an output that does not end in .ogg, and one too many. No a.json is written
  // for this test, yet the answer must be the usage text with code 2 and not a complaint about a
  // file that cannot be opened.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"a.json"}, {"a.json", "b.wav"}, {"a.json", "b.ogg", "c"}}) {
    std::ostringstream errors;
    EXPECT_EQ(RunCommandLine(args, errors), 2);
    EXPECT_TRUE(errors.str().starts_with("usage: soundgen")) << errors.str();
  }
}

TEST_F(CommandLineTest, GoodRecipeWritesAnOggFile) {
  // kSine with its brace closed is the smallest complete layer: a sine of 440 Hz lasting 0.1
  // seconds.
  std::string recipe = Write("tone.json", Effect(std::string(kSine) + "}"));
  std::filesystem::path output = directory_ / "tone.ogg";
  std::ostringstream errors;
  // An ASSERT, since without a successful run there is no file worth reading below.
  ASSERT_EQ(RunCommandLine({recipe, output.string()}, errors), 0) << errors.str();
  std::ifstream file(output, std::ios::binary);
  // Filled with zero bytes first, so a file shorter than four bytes cannot match. Every Ogg stream
  // begins with the letters "OggS"; this shows that the container was written, not that the sound
  // is right.
  std::string magic(4, '\0');
  file.read(magic.data(), 4);
  EXPECT_EQ(magic, "OggS");
}

}  // namespace
}  // namespace soundgen
