// Labels that lower their font size until the whole text shows.
#include "tests/game/home/HubTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMesh.h"
#include "game/shell/ShrinkText.h"

namespace game::testing {
namespace {

// Lays out ShrinkText labels in rectangles of known size and checks the font size they settle on
// and how much of the text shows. Each label is configured first and then given one frame, after
// which its results are read; a test that changes a label later runs another frame. Whether a text
// shows whole is judged by comparing the label's visible character count with the characters in
// its displayed text.
class ShrinkTextTest : public HubTest {
 protected:
  engine::GameObject* canvas = nullptr;

  void SetUp() override {
    HubTest::SetUp();
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }
  ShrinkText* Label(const std::string& text, glm::vec2 size, int minSize = 10, int maxSize = 40) {
    engine::GameObject* go = engine::GameObject::Create("Label", canvas);
    go->AddComponent<engine::RectTransform>()->sizeDelta = size;
    auto* label = go->AddComponent<ShrinkText>();
    label->text = text;
    label->bestFit = true;
    label->minSize = minSize;
    label->maxSize = maxSize;
    Frames(1);
    return label;
  }
  static size_t Characters(const std::string& s) {
    size_t n = 0;
    // Counts UTF-8 characters, not bytes: a continuation byte has the form 10xxxxxx and is
    // skipped. The three bytes E7 9C 8B of 看 thus count as one.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
  }
  bool ShowsAll(ShrinkText& label) { return label.visibleCharacterCount() == Characters(label.displayedText()); }
};

TEST_F(ShrinkTextTest, ATextThatFitsAtTheLargestSizeKeepsIt) {
  ShrinkText* label = Label("Level 12", {400, 120});
  EXPECT_EQ(label->resolvedFontSize(), 40);
  EXPECT_TRUE(ShowsAll(*label));
  EXPECT_EQ(label->VisibleLines(), 1);
}

TEST_F(ShrinkTextTest, ALongerTextTakesTheLargestSizeAtWhichEveryCharacterShows) {
  const char* texts[] = {"Watch a video for 200 fertilizer and grow", "看视频领取两百肥料然后继续冒险吧"};
  for (const char* text : texts) {
    ShrinkText* label = Label(text, {260, 90});
    const int size = label->resolvedFontSize();
    EXPECT_LT(size, 40) << text;
    EXPECT_TRUE(ShowsAll(*label)) << text;
    // Equal limits leave this second label a single size to use. If the text is cut there, the
    // first label could not have gone one size up.
    ShrinkText* oneLarger = Label(text, {260, 90}, size + 1, size + 1);
    EXPECT_FALSE(ShowsAll(*oneLarger)) << text << " would not show whole at " << size + 1;
    EXPECT_EQ(label->VisibleLines(), label->lineCount()) << text;
  }
}

TEST_F(ShrinkTextTest, ATextTooLongForTheSmallestSizeStaysAtItCutByTheRectangle) {
  ShrinkText* label = Label(std::string(400, 'w'), {200, 40}, 12, 30);
  EXPECT_EQ(label->resolvedFontSize(), 12);
  EXPECT_FALSE(ShowsAll(*label));
  // Some characters must still show: the text is cut, not dropped.
  EXPECT_GT(label->visibleCharacterCount(), 0u);
}

TEST_F(ShrinkTextTest, WithBestFitOffTheFontSizeNeverChanges) {
  ShrinkText* label = Label(std::string(200, 'w'), {200, 60});
  // The label has already been laid out once with best fit on, so this also checks that the
  // earlier size is not kept. The text does not fit at 36, where best fit would have gone lower.
  label->bestFit = false;
  label->fontSize = 36;
  Frames(1);
  EXPECT_EQ(label->resolvedFontSize(), 36);
  EXPECT_FALSE(ShowsAll(*label));
}

TEST_F(ShrinkTextTest, AnEmptyTextCountsAsFittingAtTheLargestSize) {
  EXPECT_EQ(Label("", {100, 100})->resolvedFontSize(), 40);
}

TEST_F(ShrinkTextTest, LimitsTheWrongWayRoundLayOutNothing) {
  // With a minimum of 30 above a maximum of 20 there is no size to try, so no character, line or
  // vertex comes out.
  ShrinkText* label = Label("Level 1", {400, 120}, 30, 20);
  EXPECT_EQ(label->visibleCharacterCount(), 0u);
  EXPECT_EQ(label->VisibleLines(), 0);
  engine::UiMesh mesh;
  label->Populate(mesh, 1.0f);
  EXPECT_TRUE(mesh.vertices.empty());
}

// Only the lines that show count: a line that is not wrapped may run past the right edge and the
// label still keeps its largest size, where the engine's own best fit would shrink it.
TEST_F(ShrinkTextTest, AnUnwrappedLineRunningPastTheEdgeStillCountsAsShown) {
  ShrinkText* label = Label("A rather long single line", {120, 100});
  label->wrap = false;
  // Wrapping was still on during the frame inside Label, so another frame is needed before the
  // results reflect the change.
  Frames(1);
  EXPECT_EQ(label->resolvedFontSize(), 40);
  EXPECT_TRUE(ShowsAll(*label));
}

}  // namespace
}  // namespace game::testing
