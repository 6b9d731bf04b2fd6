// The contrast check on small pictures painted here: rows of block letters over plates and art,
// with and without an outline, measured from the boxes a game records or by the colour guess.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "Screenshot.h"
#include "TextContrast.h"

namespace contrast {
namespace {

Rgb Hex(const char* colour) {
  Rgb out;
  EXPECT_TRUE(ParseColour(colour, out)) << colour;
  return out;
}

struct Painter {
  Image image;
  Painter(int w, int h, const char* fill) : image{w, h, std::vector<unsigned char>(size_t(w) * h * 3)} {
    Fill(0, 0, w, h, fill);
  }
  void Fill(int x, int y, int w, int h, const char* colour) {
    const Rgb c = Hex(colour);
    for (int py = std::max(0, y); py < std::min(image.height, y + h); ++py)
      for (int px = std::max(0, x); px < std::min(image.width, x + w); ++px) {
        unsigned char* p = &image.rgb[(size_t(py) * image.width + px) * 3];
        p[0] = (unsigned char)c.r, p[1] = (unsigned char)c.g, p[2] = (unsigned char)c.b;
      }
  }
  // An "H" 14 × 24 with 3-pixel strokes, grown by `grow` on every side.
  void Letter(int x, int y, const char* colour, int grow = 0) {
    Fill(x - grow, y - grow, 3 + 2 * grow, 24 + 2 * grow, colour);
    Fill(x + 11 - grow, y - grow, 3 + 2 * grow, 24 + 2 * grow, colour);
    Fill(x + 3 - grow, y + 10 - grow, 8 + 2 * grow, 3 + 2 * grow, colour);
  }
  // Five letters from x, y; with an outline, each drawn first a little bigger in its colour.
  TextBox Word(int x, int y, const char* colour, const char* outline = nullptr, int outlineWidth = 2) {
    for (int i = 0; i < 5; ++i)
      if (outline) Letter(x + i * 20, y, outline, outlineWidth);
    for (int i = 0; i < 5; ++i) Letter(x + i * 20, y, colour);
    return {x, y, 5 * 20 - 6, 24, colour, "HHHHH"};
  }
};

TEST(TextContrast, WcagRatiosOfKnownPairs) {
  struct Case {
    const char *a, *b;
    float ratio;
  };
  for (const Case& c : {Case{"#000000", "#ffffff", 21.0f}, Case{"#ffffff", "#ffffff", 1.0f},
                        Case{"#777777", "#ffffff", 4.48f}, Case{"#767676", "#ffffff", 4.54f}}) {
    EXPECT_NEAR(ContrastRatio(Luminance(Hex(c.a)), Luminance(Hex(c.b))), c.ratio, 0.01f) << c.a << " on " << c.b;
    EXPECT_NEAR(ContrastRatio(Luminance(Hex(c.b)), Luminance(Hex(c.a))), c.ratio, 0.01f) << "either way round";
  }
}

TEST(TextContrast, ABoxIsMeasuredAgainstWhatLiesRightBehindItsLetters) {
  struct Case {
    const char* name;
    const char *backdrop, *text, *outline;
    float low, high;
  };
  const Case cases[] = {
      {"cream on sand", "#e0c890", "#fff8e6", nullptr, 1.0f, 2.0f},
      {"cream on sand, outlined", "#e0c890", "#fff8e6", "#21142a", 12.0f, 21.0f},
      {"slate on a white plate", "#ffffff", "#263238", nullptr, 13.0f, 13.3f},
      {"cream on a dark plate", "#3e2723", "#fff8e6", nullptr, 12.5f, 14.5f},
  };
  for (const Case& c : cases) {
    Painter p(160, 60, c.backdrop);
    const TextBox box = p.Word(20, 18, c.text, c.outline);
    const std::vector<TextLine> lines = MeasureTextBoxes(p.image, {box});
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_FALSE(lines[0].covered) << c.name;
    EXPECT_EQ(lines[0].text, "HHHHH");
    EXPECT_GE(lines[0].contrast, c.low) << c.name;
    EXPECT_LE(lines[0].contrast, c.high) << c.name;
  }
}

TEST(TextContrast, TheSeamBetweenALabelAndItsOwnOutlineIsNotItsBackdrop) {
  // Cream letters on a thin plum outline over sand, with the one-pixel mix of cream and plum that
  // smoothing leaves between them. Told the outline, the check sees the seam for what it is.
  Painter p(160, 60, "#e0c890");
  for (int i = 0; i < 5; ++i) p.Letter(20 + i * 20, 18, "#21142a", 2);
  for (int i = 0; i < 5; ++i) p.Letter(20 + i * 20, 18, "#908588", 1);
  TextBox box = p.Word(20, 18, "#fff8e6");
  const float unaware = MeasureTextBoxes(p.image, {box})[0].contrast;
  box.outlineWidth = 2;
  box.outlineColour = "#21142a";
  const float aware = MeasureTextBoxes(p.image, {box})[0].contrast;
  EXPECT_LT(unaware, 4.5f);
  EXPECT_GT(aware, 10.0f);
}

TEST(TextContrast, AStripOfBackdropWorseThanTheRestCountsAgainstTheText) {
  // White text on a dark plate that turns light under the letters' right half: the median of
  // what lies around the letters would pass, the quarter nearest the text's brightness does not.
  Painter p(160, 60, "#202020");
  p.Fill(70, 0, 90, 60, "#b0b0b0");
  const TextBox box = p.Word(20, 18, "#ffffff");
  const std::vector<TextLine> lines = MeasureTextBoxes(p.image, {box});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LT(lines[0].contrast, 2.5f);
}

TEST(TextContrast, ArtInALabelColourIsTextOnlyToTheGuess) {
  // A row of cream strokes in the art (a fence, a flower bed) and one real, outlined label.
  Painter p(320, 120, "#e0c890");
  p.Word(20, 20, "#fff8e6");
  const TextBox label = p.Word(20, 76, "#fff8e6", "#21142a");
  const std::vector<TextLine> guessed = FindTextLines(p.image, {"#fff8e6"});
  ASSERT_EQ(guessed.size(), 2u) << "the guess takes the art for text";
  const std::vector<TextLine> exact = MeasureTextBoxes(p.image, {label});
  ASSERT_EQ(exact.size(), 1u);
  EXPECT_GT(exact[0].contrast, 4.5f);
  EXPECT_EQ(exact[0].y, 76);
}

TEST(TextContrast, ALabelDrawnUnderAPanelIsCoveredNotFailed) {
  Painter p(160, 100, "#e0c890");
  const TextBox box = p.Word(20, 18, "#fff8e6");
  p.Fill(10, 10, 140, 40, "#5d4037");  // the panel drawn after it
  TextBox under = p.Word(20, 60, "#fff8e6");
  under.under = "Dimming";  // the game says a panel's dimming lies over it
  const std::vector<TextLine> lines = MeasureTextBoxes(p.image, {box, TextBox{0, 0, 0, 0, "not a colour"}, under});
  ASSERT_EQ(lines.size(), 2u) << "a box without a colour is skipped";
  EXPECT_TRUE(lines[0].covered);
  EXPECT_TRUE(lines[1].covered) << "the game's word counts, whatever the pixels";
}

TEST(TextContrast, ARecordOfTextBoxesIsReadOnlyForItsOwnPicture) {
  struct Case {
    const char* name;
    const char* json;
    bool ok;
    size_t boxes;
  };
  const Case cases[] = {
      {"two boxes, one empty", R"({"width":160,"height":60,"texts":[{"x":1,"y":2,"width":30,"height":20,"color":"#ffffff","text":"Next"},{"x":0,"y":0,"width":0,"height":9,"color":"#ffffff"}]})", true, 1},
      {"no text", R"({"width":160,"height":60,"texts":[]})", true, 0},
      {"another screen", R"({"width":1920,"height":1080,"texts":[]})", false, 0},
      {"no texts", R"({"width":160,"height":60})", false, 0},
      {"not JSON", "{\"width\":", false, 0},
  };
  for (const Case& c : cases) {
    std::vector<TextBox> boxes;
    std::string error;
    EXPECT_EQ(ParseTextBoxes(c.json, 160, 60, boxes, error), c.ok) << c.name;
    EXPECT_EQ(boxes.size(), c.boxes) << c.name;
    EXPECT_EQ(error.empty(), c.ok) << c.name << ": " << error;
  }
  std::vector<TextBox> boxes;
  std::string error;
  ASSERT_TRUE(ParseTextBoxes(cases[0].json, 160, 60, boxes, error));
  EXPECT_EQ(boxes[0].text, "Next");
  EXPECT_EQ(boxes[0].colour, "#ffffff");
  EXPECT_EQ(boxes[0].outlineWidth, 0) << "no outline given";
  EXPECT_EQ(boxes[0].x + boxes[0].y + boxes[0].width + boxes[0].height, 1 + 2 + 30 + 20);
}

TEST(TextContrast, AScreenshotUsesTheRecordBesideItAndGuessesWithoutOne) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("contrast-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Painter p(320, 120, "#e0c890");
  p.Word(20, 20, "#fff8e6");  // art
  const TextBox label = p.Word(20, 76, "#fff8e6", "#21142a");
  const std::string png = (dir / "shot.png").string();
  ASSERT_TRUE(stbi_write_png(png.c_str(), 320, 120, 3, p.image.rgb.data(), 320 * 3));

  Screenshot guessed;
  std::string error;
  ASSERT_TRUE(guessed.Load(png, error)) << error;
  EXPECT_FALSE(guessed.hasTextBoxes);
  EXPECT_EQ(guessed.Lines({"#fff8e6"}).size(), 2u);

  std::ofstream(png + ".text.json") << R"({"width":320,"height":120,"texts":[{"x":20,"y":76,"width":94,"height":24,"color":"#fff8e6","text":"HHHHH"}]})";
  Screenshot exact;
  ASSERT_TRUE(exact.Load(png, error)) << error;
  EXPECT_TRUE(exact.hasTextBoxes);
  const std::vector<TextLine> lines = exact.Lines({"#fff8e6"});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].y, label.y);

  std::ofstream(png + ".text.json") << R"({"width":1920,"height":1080,"texts":[]})";
  Screenshot stale;
  EXPECT_FALSE(stale.Load(png, error)) << "a record of another screen is no record of this picture";
  EXPECT_NE(error.find("1920 x 1080"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace contrast
