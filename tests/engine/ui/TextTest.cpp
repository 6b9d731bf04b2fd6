/*
 * Checks how labels wrap, choose a font size, find their words and become quads, using real Text
 * components on the fixture's canvas. The label tests create a component, run a frame, then change
 * its fields and read the results, often with no further frame, so the queries have to reflect the
 * current fields. Fonts are also asked directly for glyph widths, which lets the tests work out
 * rectangles instead of fixing them by hand. Font::Load, StringTable and Screen are state shared
 * by the labels, so changing the language or the screen size affects what existing labels give
 * back.
 */
#include "tests/engine/scene/EmptySceneSource.h"
#include "tests/engine/support/MemoryAssetSource.h"
#include "UiFixture.h"
#include "engine/res/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"

namespace engine::testing {
namespace {

// Labels made here hang under the fixture's canvas and stay there, so a test that builds several
// has them side by side in one scene.
class TextTest : public UiTest {
 protected:
  // The frame runs before the caller sets any further field, so settings such as bestFit or
  // fontSize are applied to a label that has already lived through one frame.
  Text* Label(const std::string& content, glm::vec2 size) {
    GameObject* go = GameObject::Create("Label", canvasObject);
    go->AddComponent<RectTransform>()->sizeDelta = size;
    auto* text = go->AddComponent<Text>();
    text->text = content;
    Frame();
    return text;
  }
  // Whether the text fits whole at this size, asked of a label of the same rectangle.
  bool FitsAt(Text& like, int size) {
    // A separate probe keeps the label under test unchanged. It takes the displayed text and the
    // resolved size, and leaves bestFit at its default so that fontSize alone decides. The text
    // fits when no character was cut, which is why the visible count is compared with the full
    // length.
    Text* probe = Label(like.displayedText(), like.gameObject().GetComponent<RectTransform>()->size());
    probe->fontSize = size;
    return probe->visibleCharacterCount() == DecodeLength(like.displayedText()) && probe->lineCount() > 0;
  }
  // Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. For
  // example 你 is the three bytes E4 BD A0, and only E4 is counted. The input has to be valid UTF-8
  // for the number to mean characters.
  static size_t DecodeLength(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
  }
};

TEST_F(TextTest, TheFontHasLatinAndChineseGlyphs) {
  std::shared_ptr<Font> font = Font::Load("");
  ASSERT_TRUE(font);
  // The range includes the literal's terminating zero, which needs no glyph; the c == 0 test lets
  // it pass.
  for (char32_t c : U"Aa9你好，。") EXPECT_TRUE(c == 0 || font->HasGlyph(c)) << int(c);
  EXPECT_NEAR(font->Advance(U'你', 40.0f), 40.0f, 0.5f) << "CJK characters are one em wide";
}

TEST_F(TextTest, WrapsEnglishAtSpacesAndChineseBetweenCharacters) {
  struct Case {
    const char* text;
    float width;
    int lines;
  };
  // The Chinese sentence has 11 characters, so at five a line it breaks 5 + 5 + 1. A newline
  // breaks even where there is ample width, and an empty text still counts as one line.
  const Case cases[] = {
      {"Defeat two enemies", 2000, 1},
      {"击败两个敌人并找到水池", 180, 3},  // five 36-unit characters a line
      {"第一行\n第二行", 2000, 2},
      {"", 100, 1},
  };
  for (const Case& c : cases) {
    Text* t = Label(c.text, {c.width, 1000});
    EXPECT_EQ(t->lineCount(), c.lines) << c.text << " in " << c.width;
  }
}

TEST_F(TextTest, AWordThatFitsALineIsNeverSplit) {
  auto& font = *Font::Load("");
  // Sums advances at size 36, the size the labels here use by default, so the width matches what
  // the label will measure.
  auto width = [&](std::u32string word) {
    float w = 0;
    for (char32_t c : word) w += font.Advance(c, 36);
    return w;
  };
  // The rectangle is as wide as the widest word plus one unit of slack for rounding. Each word
  // then fits alone but no two fit together, giving three lines. The visible count of 18 includes
  // the two spaces at the breaks: 6 + 1 + 3 + 1 + 7.
  float widest = std::max({width(U"Defeat"), width(U"two"), width(U"enemies")});
  Text* t = Label("Defeat two enemies", {widest + 1, 1000});
  EXPECT_EQ(t->lineCount(), 3);
  EXPECT_EQ(t->visibleCharacterCount(), 18u);
}

TEST_F(TextTest, ClosingPunctuationNeverStartsALine) {
  // Four characters fit a line; the comma would be the fifth and must not begin the next.
  Text* t = Label("一二三四，五六", {36 * 4 + 1, 1000});
  // The layout is also run directly because the label reports only how many lines there are, not
  // where they begin. Index 3 is 四: breaking before the comma at index 4 would put it first on the
  // line, so the character before it moves down too, and the second line holds four characters.
  auto& font = *Font::Load("");
  TextSettings s{36, 1, true, true, TextAnchor::UpperLeft};
  TextLayoutResult layout = LayoutText(U"一二三四，五六", font, s, Rect{{0, 0}, {36 * 4 + 1, 1000}});
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[1].begin, 3u) << "四， moves down together";
  EXPECT_EQ(t->lineCount(), 2);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeAtWhichEverythingFits) {
  Text* t = Label("Collect two hearts before the time runs out", {420, 120});
  t->bestFit = true;
  t->minSize = 14;
  t->maxSize = 60;
  // The chosen size must lie strictly inside the limits. At 60 the upper limit could have decided
  // it, and the check that chosen + 1 fails would then prove nothing about fitting.
  int chosen = t->resolvedFontSize();
  EXPECT_GT(chosen, 14);
  EXPECT_LT(chosen, 60);
  EXPECT_TRUE(FitsAt(*t, chosen));
  EXPECT_FALSE(FitsAt(*t, chosen + 1)) << "one size larger no longer fits";
  EXPECT_EQ(t->visibleCharacterCount(), 43u);
  EXPECT_GE(t->lineCount(), 2);
}

TEST_F(TextTest, BestFitEdges) {
  Text* small = Label("Go", {400, 200});
  small->bestFit = true;
  small->minSize = 10;
  small->maxSize = 40;
  EXPECT_EQ(small->resolvedFontSize(), 40) << "fits at the maximum";

  Text* empty = Label("", {10, 10});
  empty->bestFit = true;
  // maxSize is not set on this label, so the 40 here is the component's default.
  EXPECT_EQ(empty->resolvedFontSize(), 40) << "an empty text fits at the maximum";

  Text* huge = Label(std::string(400, 'W'), {100, 40});
  huge->bestFit = true;
  huge->minSize = 12;
  EXPECT_EQ(huge->resolvedFontSize(), 12) << "too long for any size: the minimum";
  EXPECT_LT(huge->visibleCharacterCount(), 400u) << "cut where the rectangle ends";

  Text* fixed = Label(std::string(400, 'W'), {100, 40});
  fixed->fontSize = 30;
  EXPECT_EQ(fixed->resolvedFontSize(), 30) << "best fit off never changes the size";
}

TEST_F(TextTest, ALocalizedLabelShowsTheCurrentLanguage) {
  auto& table = engine.Get<StringTable>();
  ASSERT_TRUE(table.LoadJson(R"({"start": {"English": "Start", "Chinese": "开始"}})"));
  Text* t = Label("", {400, 100});
  // The key is set after the label was built with empty text, and each later read gives the words
  // for the language and key at that moment, without a frame between.
  t->localizationKey = "start";
  EXPECT_EQ(t->displayedText(), "Start");
  table.SetLanguage("Chinese");
  EXPECT_EQ(t->displayedText(), "开始");
  t->localizationKey = "missing";
  EXPECT_EQ(t->displayedText(), "missing") << "a missing key shows itself";
}

// No LoadJson call is made here: the locator is installed first and the lookup alone has to bring
// in i18n/strings.json. The entry is looked up again after the language changes.
TEST_F(TextTest, TheTablesAreReadThroughTheResourceRoots) {
  engine.Get<Resources>().SetLocator(test_support::MemoryFiles(
      {{"i18n/strings.json", R"({"common.back": {"English": "Go back", "Chinese": "回去"}})"}}));
  auto& table = engine.Get<StringTable>();
  ASSERT_NE(table.Lookup("common.back"), nullptr);
  EXPECT_EQ(*table.Lookup("common.back"), "Go back");
  table.SetLanguage("Chinese");
  EXPECT_EQ(table.language(), "Chinese");
  EXPECT_EQ(*table.Lookup("common.back"), "回去");
}

TEST_F(TextTest, AFontStaysLoadedAcrossSceneChanges) {
  std::shared_ptr<Font> before = Font::Load("");
  ASSERT_TRUE(before);
  before->RasterGlyph(U'你', 40);
  // The weak pointer observes the font without keeping it alive. Once the test's own reference is
  // reset, only the engine can be holding the font through the scene change.
  std::weak_ptr<const Font> watch = before;
  before.reset();
  engine.scenes().SetBuildList({"Loading", "1"});
  engine.scenes().SetSource(std::make_shared<EmptySceneSource>());
  engine.scenes().LoadScene("1");
  Frame();
  ASSERT_FALSE(watch.expired()) << "its atlas of drawn glyphs is kept";
  EXPECT_EQ(Font::Load(""), watch.lock());
  // One page shows that the atlas made for the glyph drawn earlier is still there.
  EXPECT_EQ(Font::Load("")->pageCount(), 1u);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheSizeTheyShowOnScreen) {
  Text* t = Label("你好", {400, 100});
  t->fontSize = 40;
  t->outlineWidth = 0;  // the letters alone
  engine.Get<Screen>().SetSize(960, 540);  // the canvas scale halves
  Frame();
  UiMesh mesh;
  t->Populate(mesh, 1.0f);
  // Four vertices a glyph and no outline give 8 for two glyphs. The first two vertices span the
  // height of the first quad, measured in screen pixels: size 40 at half scale is about 20.
  ASSERT_EQ(mesh.vertices.size(), 8u);
  float height = mesh.vertices[1].position.y - mesh.vertices[0].position.y;
  EXPECT_GT(height, 12.0f);
  EXPECT_LT(height, 22.0f) << "about half of 40 px";
}

TEST_F(TextTest, LightTextIsDrawnOverAThinDarkOutlineAndDarkTextIsNot) {
  struct Case {
    glm::vec4 colour;
    float outlineWidth;
    size_t quads;  // of two glyphs: each once, or eight times more under them
  };
  // The automatic width outlines white and cream but not plum, while an explicit width overrides
  // that choice both ways. With an outline each glyph has 8 copies and its letter, so two glyphs
  // make 18 quads and 72 vertices.
  const glm::vec4 white{1, 1, 1, 1}, cream{1, 0.97f, 0.9f, 1}, plum{0.23f, 0.16f, 0.25f, 1};
  for (Case c : {Case{white, Text::kAutomaticOutline, 18}, Case{cream, Text::kAutomaticOutline, 18},
                 Case{plum, Text::kAutomaticOutline, 2}, Case{white, 0, 2}, Case{plum, 2, 18}}) {
    Text* t = Label("你好", {400, 100});
    t->fontSize = 40;
    t->color = c.colour;
    t->outlineWidth = c.outlineWidth;
    Frame();
    UiMesh mesh;
    t->Populate(mesh, 1.0f);
    ASSERT_EQ(mesh.vertices.size(), c.quads * 4) << "colour " << c.colour.r << " width " << c.outlineWidth;
    // Without an outline there are just 8 vertices, so front() and the vertex at size - 8 would be
    // the same one and the distance below would be zero.
    if (c.quads == 2) continue;
    // The letters come last, over the outline, in their own colour; the outline in its own.
    EXPECT_EQ(mesh.vertices.back().color, glm::u8vec4(glm::round(c.colour * 255.0f)));
    // Vertex colours are bytes, rounded rather than cut: plum's green 0.16 becomes 40.8 and then
    // 41.
    EXPECT_EQ(mesh.vertices.front().color, glm::u8vec4(glm::round(t->outlineColor * 255.0f)));
    // Moved off the letter's place by the width: at least 1.5 pixels.
    const float moved = glm::distance(mesh.vertices.front().position, mesh.vertices[mesh.vertices.size() - 8].position);
    // The last 8 vertices are the two letters, so size - 8 is the first corner of the first
    // letter, compared with the first corner of the outline. The small tolerance absorbs float
    // error.
    EXPECT_GE(moved, 1.5f - 1e-3f);
    t->gameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace engine::testing
