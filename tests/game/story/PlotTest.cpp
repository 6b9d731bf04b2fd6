// The dialogue player on the game's dialogue prefab: typing, speakers and portraits, languages and
// the tap rules, with scripts stated by each test.
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/Plot.h"

namespace story_test {
namespace {

using game::Plot;

// Every scene loaded here holds one dialogue, and plot points into that scene, so a second Open in
// the same test replaces it.
class PlotTest : public StoryTest {
 protected:
  Plot* plot = nullptr;

  // A dialogue with no story role (its end does nothing more) showing the given scripts.
  void Open(const std::string& english, const std::string& chinese = "", bool isChinese = false) {
    AddFile("Texts/Test_en.txt", english);
    AddFile("Texts/Test_zh.txt", chinese.empty() ? english : chinese);
    AddFile("scenes/Talk.json", R"({"objects": [{
        "name": "Canvas", "components": {"RectTransform": {}, "Canvas": {}},
        "children": [{"prefab": "Prefabs/Dialogue", "name": "Plot09", "overrides": {
          "": {"components": {"Plot": {"textFile": "Texts/Test_en", "textChinese": "Texts/Test_zh"}}}}}]}]})");
    // The services outlive a scene load, so a second Open in the same test reuses them. The
    // language flag is set after this, because StartServices writes its own default into it, and
    // before Load, whose first frame already types the first letter.
    if (!game::DataManager::dataManager) StartServices();
    game::DataManager::dataManager->languageIsChinese = isChinese;
    Load("Talk");
    plot = Get<Plot>("Canvas/Plot09");
    ASSERT_TRUE(plot);
  }
  std::string Shown() { return plot->textLabel->text; }
  std::string Name() { return plot->nameText->text; }
  bool PlateShown() { return plot->nameImage->activeSelf(); }
  // Lets the current line finish typing by itself.
  void LetItType() {
    // At one letter per 0.05 s, 1000 frames of 0.01 s are enough for about 200 letters; the limit
    // makes a line that never finishes fail the test instead of hanging it.
    for (int i = 0; i < 1000 && !plot->textFinished; ++i) Frames(1);
    ASSERT_TRUE(plot->textFinished);
  }
  // Lets the line finish, then taps for the next one.
  void Next() {
    // The line has to be finished first: a tap during typing only completes the line and does not
    // move on. After the single frame the next line already shows its first letter.
    LetItType();
    TapScreen();
    Frames(1);
  }
};

TEST_F(PlotTest, TypesOneLetterPerStepWithAClickThenShowsTheWholeLine) {
  // Load has run one frame by the time Open returns, so H is on screen and becomes the first entry
  // of the record, with its time.
  Open("A\r\nHello\r\nNext\r\n");
  double start = engine::Time::time();
  std::vector<std::string> shown{Shown()};
  std::vector<double> changedAt{start};
  while (!plot->textFinished) {
    Frames(1);
    if (Shown() != shown.back()) {
      shown.push_back(Shown());
      changedAt.push_back(engine::Time::time());
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"H", "He", "Hel", "Hell", "Hello", "Hello\r"}))
      << "the carriage return only arrives with the whole line";
  for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 0.05, 1e-6) << i;
  std::vector<double> clicks = TypingClicks();
  ASSERT_EQ(clicks.size(), 5u) << "one click per letter typed, none for the line end";
  for (size_t i = 1; i < clicks.size(); ++i) EXPECT_NEAR(clicks[i] - clicks[i - 1], 0.05, 1e-6) << i;
  EXPECT_EQ(plot->index, 2) << "past the marker and the line";
  EXPECT_FALSE(plot->cancelTyping);
}

TEST_F(PlotTest, TypesChineseCharacterByCharacter) {
  Open("B\r\n金鱼！\r\n");
  LetItType();
  EXPECT_EQ(Shown(), "金鱼！\r");
  // The three characters are nine bytes in UTF-8, yet they give three clicks; the carriage return
  // gives none.
  EXPECT_EQ(TypingClicks().size(), 3u);
}

TEST_F(PlotTest, AMarkersSpeakerStaysForTheLinesAfterIt) {
  // The lines in order are B, One, Two, C, Three, A, Four, D, Five. Each Next passes one text line
  // and a marker in front of the following one, so the four calls reach Two, Three, Four and Five.
  Open("B\r\nOne\r\nTwo\r\nC\r\nThree\r\nA\r\nFour\r\nD\r\nFive\r");
  auto* face = plot->faceImage.get();
  auto* box = plot->boxRects.get();
  ASSERT_TRUE(face && box);
  EXPECT_EQ(Name(), "Goldfish");
  EXPECT_EQ(face->sprite, "Sprites/face02");
  EXPECT_EQ(face->rectTransform()->sizeDelta, glm::vec2(380, 380)) << "the portrait takes its picture's size";
  EXPECT_TRUE(PlateShown());
  EXPECT_EQ(box->anchoredPosition, glm::vec2(235, -316));

  Next();
  LetItType();
  EXPECT_EQ(Shown(), "Two\r");
  EXPECT_EQ(Name(), "Goldfish") << "a text line after a text line keeps the speaker";
  EXPECT_EQ(face->sprite, "Sprites/face02");

  Next();
  EXPECT_FALSE(PlateShown()) << "narration hides the name plate";
  EXPECT_EQ(box->anchoredPosition, glm::vec2(0, -316)) << "and centres the box";
  EXPECT_EQ(face->sprite, "Sprites/face02") << "and keeps the portrait";

  Next();
  EXPECT_TRUE(PlateShown());
  EXPECT_EQ(Name(), "Cactus");
  EXPECT_EQ(face->sprite, "Sprites/face01");
  EXPECT_EQ(box->anchoredPosition, glm::vec2(235, -316));

  Next();
  // A and D share the name, so only the portrait tells them apart.
  EXPECT_EQ(Name(), "Cactus");
  EXPECT_EQ(face->sprite, "Sprites/face03");
}

TEST_F(PlotTest, TheLanguageChoosesTheScriptAndTheNames) {
  struct Case {
    bool chinese;
    const char* line;
    const char* name;
  };
  for (const Case& c : {Case{false, "Hi there\r", "Goldfish"}, Case{true, "你好\r", "金鱼"}}) {
    SCOPED_TRACE(c.chinese ? "Chinese" : "English");
    Open("B\r\nHi there\r\n", "B\r\n你好\r\n", c.chinese);
    LetItType();
    EXPECT_EQ(Shown(), c.line);
    EXPECT_EQ(Name(), c.name);
  }
}

TEST_F(PlotTest, ATapWhileTypingCompletesTheLineAtTheNextStep) {
  Open("A\r\nHello world\r\n");
  TapScreen();
  Frames(1);
  EXPECT_TRUE(plot->cancelTyping);
  EXPECT_EQ(Shown(), "H") << "the request waits for the typing's next step";
  // H came on the load's frame and the tap took one more, so these four frames reach 0.05 s after
  // H, exactly the next typing step.
  Seconds(0.04);
  EXPECT_EQ(Shown(), "Hello world\r");
  EXPECT_TRUE(plot->textFinished);
  EXPECT_FALSE(plot->cancelTyping) << "the request is used up";
  EXPECT_EQ(TypingClicks().size(), 1u);
}

TEST_F(PlotTest, ASecondTapWithinTheSameStepUndoesTheFirst) {
  struct Case {
    const char* name;
    int framesBetween;
  };
  // Zero frames between puts both taps into the same frame. With two, the taps fall on the first
  // and third frame after H, both before the step on the fifth, so the request is set and taken
  // back before the typing acts on it.
  for (const Case& c : {Case{"same frame", 0}, Case{"two frames apart", 2}}) {
    SCOPED_TRACE(c.name);
    // The record of clicks keeps growing across the cases, so each counts only its own: ten
    // letters and the space make 11.
    size_t clicksBefore = TypingClicks().size();
    Open("A\r\nHello world\r\n");
    TapScreen();
    Frames(c.framesBetween);
    TapScreen();
    Frames(1);
    EXPECT_FALSE(plot->cancelTyping);
    LetItType();
    EXPECT_EQ(Shown(), "Hello world\r");
    EXPECT_EQ(TypingClicks().size() - clicksBefore, 11u) << "typed to the end, letter by letter";
  }
}

TEST_F(PlotTest, ATapOnAFinishedLineStartsTheNextOne) {
  Open("A\r\nFirst\r\nSecond\r\n");
  LetItType();
  Seconds(1);
  EXPECT_EQ(Shown(), "First\r") << "a finished line waits for a tap";
  TapScreen();
  Frames(1);
  EXPECT_EQ(Shown(), "S");
  EXPECT_FALSE(plot->textFinished);
}

TEST_F(PlotTest, TheTapAfterTheLastLineEndsTheDialogue) {
  Open("A\r\nOnly line\r");
  TapScreen();  // completes the last line: the dialogue stays
  // Six frames cover the 0.05 s to the next typing step, where the tap takes effect. The index is
  // then 2, the number of lines, so nothing is left for the next tap to show.
  Frames(6);
  EXPECT_EQ(Shown(), "Only line\r");
  EXPECT_TRUE(plot->gameObject().activeSelf());
  EXPECT_EQ(plot->index, 2);
  TapScreen();
  Frames(1);
  EXPECT_FALSE(plot->gameObject().activeSelf()) << "the next tap ends it";
  EXPECT_EQ(plot->index, 0);
}

TEST_F(PlotTest, AFinalLineFeedTakesOneMoreTapThatShowsNothing) {
  Open("A\r\nBye\r\n");
  Next();
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(plot->textFinished) << "an empty line is finished at once";
  EXPECT_TRUE(plot->gameObject().activeSelf());
  TapScreen();
  Frames(1);
  EXPECT_FALSE(plot->gameObject().activeSelf());
  EXPECT_EQ(TypingClicks().size(), 3u) << "B, y, e: no click for the empty line";
}

// A script whose last line is a marker has no line to show after it: the marker still applies,
// nothing is shown, and the next tap ends the dialogue instead of reading past the end.
TEST_F(PlotTest, AScriptEndingInAMarkerEndsAtTheNextTap) {
  Open("A\r\nHi\r\nB\r");
  Next();
  EXPECT_EQ(Name(), "Goldfish");
  EXPECT_EQ(Shown(), "");
  // The marker stood at index 2 and reading it moved the index to 3, the size of the list, so
  // there is no text line to fetch.
  EXPECT_EQ(plot->index, static_cast<int>(plot->textList.size()));
  TapScreen();
  Frames(1);
  EXPECT_FALSE(plot->gameObject().activeSelf());
}

TEST_F(PlotTest, AMissingScriptShowsNothingAndEndsAtTheFirstTap) {
  // Open would add both scripts, so the scene is stated here with a path that has no file.
  AddFile("scenes/Talk.json", R"({"objects": [{
      "name": "Canvas", "components": {"RectTransform": {}, "Canvas": {}},
      "children": [{"prefab": "Prefabs/Dialogue", "name": "Plot09", "overrides": {
        "": {"components": {"Plot": {"textFile": "Texts/Nowhere", "textChinese": "Texts/Nowhere"}}}}}]}]})");
  StartServices();
  Load("Talk");
  plot = Get<Plot>("Canvas/Plot09");
  EXPECT_TRUE(plot->textList.empty());
  EXPECT_EQ(Shown(), "");
  TapScreen();
  Frames(1);
  EXPECT_FALSE(plot->gameObject().activeSelf());
}

TEST_F(PlotTest, TheArrowBobsUpAndDownForever) {
  Open("A\r\nHi\r\n");
  engine::GameObject* arrow = plot->arrow.get();
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow, plot->gameObject().FindChild("dialogBox/Image"));
  float rest = arrow->transform().localPosition.y;
  Seconds(0.5);
  EXPECT_NEAR(arrow->transform().localPosition.y, rest + Plot::kArrowBob, 0.5f);
  Seconds(0.5);
  EXPECT_NEAR(arrow->transform().localPosition.y, rest, 0.5f);
  // One bob takes a second, half up and half down. The checks fall at 0.5, 1.0 and 11.5 s, and
  // 11.5 is eleven whole bobs and a half, so the arrow is at the top again.
  Seconds(10.5);
  EXPECT_NEAR(arrow->transform().localPosition.y, rest + Plot::kArrowBob, 0.5f);
}

}  // namespace
}  // namespace story_test
