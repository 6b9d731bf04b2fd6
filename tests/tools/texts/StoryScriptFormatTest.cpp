#include "tests/tools/texts/StoryScriptFormat.h"

#include <gtest/gtest.h>

namespace texts {
namespace {

struct ScriptCase {
  const char* name;
  std::string_view script;
  int line;              // of the expected problem; 0 when the script is sound
  const char* message;   // a part of the expected problem's text
};

// GoogleTest prints a parameter through this operator, so a failure shows the row's name instead
// of the raw bytes of the struct. It stays in the namespace of ScriptCase so that
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const ScriptCase& c) { return out << c.name; }

class StoryScriptFormatCases : public testing::TestWithParam<ScriptCase> {};

TEST_P(StoryScriptFormatCases, FindsTheFaultAPlayerWouldMeet) {
  const ScriptCase& c = GetParam();
  std::vector<ScriptProblem> problems = StoryScriptFormat::Check(c.script);
  if (c.line == 0) {
    for (const ScriptProblem& p : problems) ADD_FAILURE() << "line " << p.line << ": " << p.message;
    return;
  }
  // Line and message must match within the same problem; the right line with another message does
  // not count.
  bool found = false;
  for (const ScriptProblem& p : problems)
    found = found || (p.line == c.line && p.message.find(c.message) != std::string::npos);
  EXPECT_TRUE(found) << "expected line " << c.line << ": " << c.message;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, StoryScriptFormatCases,
    testing::Values(
        ScriptCase{"Sound", "A\r\nHello!\r\nB\r\nHi.\r\nStill me.\r", 0, ""},
        ScriptCase{"NarrationAndBothCactusFaces", "C\r\nOnce.\r\nA\r\nOh.\r\nD\r\nOh!\r", 0, ""},
        ScriptCase{"FinalLineFeedCostsATap", "A\r\nHello!\r\n", 3, "ends with LF"},
        ScriptCase{"LastLineWithoutCr", "A\r\nHello!", 2, "does not end with CR"},
        ScriptCase{"UnixLineEnds", "A\nHello!\r", 1, "does not end with CR"},
        ScriptCase{"StrayCrInsideALine", "A\r\nHel\rlo!\r", 2, "CR before its end"},
        ScriptCase{"MarkerLast", "A\r\nHello!\r\nB\r", 3, "marker is the last line"},
        ScriptCase{"MarkerAfterMarker", "A\r\nB\r\nHello!\r", 1, "follows a speaker marker"},
        ScriptCase{"LowerCaseMarker", "A\r\nHi.\r\nb\r\nHello!\r", 3, "looks like a speaker marker"},
        ScriptCase{"MarkerWithSpace", "A\r\nHi.\r\nB \r\nHello!\r", 3, "looks like a speaker marker"},
        ScriptCase{"UnknownMarkerLetter", "A\r\nHi.\r\nE\r\nHello!\r", 3, "looks like a speaker marker"},
        ScriptCase{"FirstLineIsText", "Hello!\r\nA\r\nHi.\r", 1, "first line is not a speaker marker"},
        ScriptCase{"EmptyLineInTheMiddle", "A\r\nHello!\r\n\r\nBye.\r", 3, "empty line"},
        ScriptCase{"ByteOrderMark", "\xEF\xBB\xBF"
                                    "A\r\nHello!\r",
                   1, "byte order mark"},
        ScriptCase{"BrokenUtf8", "A\r\n\xE4\xB8\r", 1, "UTF-8"},
        ScriptCase{"Empty", "", 1, "empty"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(StoryScriptFormat, TextLinesDropMarkersAndCarriageReturns) {
  std::vector<std::string_view> text = StoryScriptFormat::TextLines("A\r\nHi.\r\nB\r\nHello.\r\nBye.\r");
  EXPECT_EQ(text, (std::vector<std::string_view>{"Hi.", "Hello.", "Bye."}));
}

}  // namespace
}  // namespace texts
