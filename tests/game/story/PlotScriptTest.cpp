// The script format of the story dialogues: lines split at every line feed with nothing removed,
// and the exact marker lines with what each one sets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/res/TextAsset.h"
#include "game/story/Plot.h"
#include "game/story/SpeakerMarker.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

TEST(PlotScript, SplitsAtEveryLineFeedAndKeepsEverythingElse) {
  struct Case {
    const char* script;
    Lines lines;
  };
  const Case cases[] = {
      {"A\r\nHello\r\n", {"A\r", "Hello\r", ""}},  // CR LF: each line keeps its CR; a final LF, one empty line
      {"A\r\nHello\r", {"A\r", "Hello\r"}},        // no final line feed, no empty line
      {"one\ntwo", {"one", "two"}},                // LF only: nothing to keep
      {"\r\n\r\n", {"\r", "\r", ""}},
      {"a\n\nb", {"a", "", "b"}},
      {"  spaced \r\n", {"  spaced \r", ""}},  // spaces are not trimmed either
      {"", {""}},
      {"仙人掌！\r\n", {"仙人掌！\r", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Plot::SplitLines(c.script), c.lines) << c.script;
}

TEST(PlotScript, GetTextFromFileReplacesTheLinesAndRewinds) {
  Plot plot;
  plot.textList = {"old", "lines", "here"};
  plot.index = 2;
  plot.GetTextFromFile(engine::TextAsset("Test_en", "B\r\nHi\r\n"));
  EXPECT_EQ(plot.textList, (Lines{"B\r", "Hi\r", ""}));
  EXPECT_EQ(plot.index, 0);
}

TEST(PlotScript, CharactersAreCodePointsNotBytes) {
  EXPECT_EQ(Plot::Characters("Hi\r"), (std::vector<std::string_view>{"H", "i", "\r"}));
  EXPECT_EQ(Plot::Characters("金鱼！\r"), (std::vector<std::string_view>{"金", "鱼", "！", "\r"}));
  EXPECT_TRUE(Plot::Characters("").empty());
}

TEST(SpeakerMarkers, OnlyTheWholeLineWithItsCarriageReturnIsAMarker) {
  struct Case {
    const char* line;
    bool marker;
  };
  const Case cases[] = {
      {"A\r", true}, {"B\r", true}, {"C\r", true}, {"D\r", true},
      {"A", false},     // LF-only scripts have no markers
      {"a\r", false},   // case matters
      {"E\r", false},   // no such speaker
      {" A\r", false},  // nothing is trimmed
      {"A\r\r", false}, {"AB\r", false}, {"", false}, {"\r", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SpeakerMarker::Find(c.line) != nullptr, c.marker) << '"' << c.line << '"';
}

TEST(SpeakerMarkers, EachSetsItsNamesPortraitBoxAndPlate) {
  struct Case {
    const char* line;
    const char* english;
    const char* chinese;
    int portrait;
    glm::vec2 box;
    bool plate;
  };
  const Case cases[] = {
      {"A\r", "Cactus", "仙人掌", 1, {235, -316}, true},
      {"B\r", "Goldfish", "金鱼", 2, {235, -316}, true},
      {"D\r", "Cactus", "仙人掌", 3, {235, -316}, true},
      {"C\r", "", "", SpeakerMarker::kKeepPortrait, {0, -316}, false},
  };
  for (const Case& c : cases) {
    const SpeakerMarker* m = SpeakerMarker::Find(c.line);
    ASSERT_TRUE(m) << c.line;
    EXPECT_EQ(m->Name(false), c.english) << c.line;
    EXPECT_EQ(m->Name(true), c.chinese) << c.line;
    EXPECT_EQ(m->portrait, c.portrait) << c.line;
    EXPECT_EQ(m->boxPosition, c.box) << c.line;
    EXPECT_EQ(m->showsName, c.plate) << c.line;
  }
}

}  // namespace
}  // namespace game
