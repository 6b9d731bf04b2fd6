// The record of where a frame's text was drawn, which screenshot checks measure instead of
// guessing text from colours.
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBoxes.h"

namespace engine::testing {
namespace {

// Each test lays out labels, takes the record through Boxes and looks entries up by object name.
// Positions go in as canvas units from the middle with y upwards and come out as pixels from the
// top left with y downwards.
class TextBoxesTest : public UiTest {
 protected:
  // Makes a 600 × 100 label with its text centred, so the glyphs should lie round the given
  // centre. That centre is relative to the parent, or to the canvas when none is given.
  Text* Label(const std::string& name, const std::string& content, glm::vec2 center, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent : canvasObject);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = center;
    rt->sizeDelta = {600, 100};
    auto* text = go->AddComponent<Text>();
    text->text = content;
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    return text;
  }
  // Runs a frame first so that the record includes what the test has just set up.
  nlohmann::json Boxes() {
    Frame();
    return TextBoxes(engine.Get<CanvasSystem>(), 1920, 1080)["texts"];
  }
  // The result points into texts, so the caller must keep that value alive while using it. Gives
  // null if no entry has the name, which is how a test sees that a text was left out.
  static const nlohmann::json* Named(const nlohmann::json& texts, const std::string& name) {
    for (const nlohmann::json& t : texts)
      if (t["object"] == name) return &t;
    return nullptr;
  }
};

TEST_F(TextBoxesTest, ABoxHoldsTheGlyphsInPicturePixelsFromTheTopLeft) {
  Text* light = Label("Light", "Level 12", {0, 300});  // 300 canvas units above the middle
  light->color = {1, 0.97f, 0.9f, 1};
  Text* dark = Label("Dark", "你好", {-500, -300});
  dark->color = {0.15f, 0.2f, 0.22f, 1};
  const nlohmann::json texts = Boxes();
  const nlohmann::json* top = Named(texts, "Light");
  const nlohmann::json* bottom = Named(texts, "Dark");
  ASSERT_TRUE(top && bottom) << texts.dump();

  EXPECT_EQ((*top)["text"], "Level 12");
  // 0.97 × 255 is about 247, or f7, and 0.9 × 255 about 230, or e6.
  EXPECT_EQ((*top)["color"], "#fff7e6");
  // The label's middle is 240 pixels from the picture's top; its glyphs sit round it, inside
  // the label, smaller than the 40-pixel font's line and narrower than the 600-pixel label.
  const int x = (*top)["x"], y = (*top)["y"], w = (*top)["width"], h = (*top)["height"];
  EXPECT_NEAR(y + h / 2.0, 240, 8);
  EXPECT_NEAR(x + w / 2.0, 960, 8);
  EXPECT_GT(h, 20);
  EXPECT_LE(h, 48);
  EXPECT_GT(w, 100);
  EXPECT_LT(w, 300);
  // 300 below the middle is 540 + 300 = 840 from the top, and 500 to the left is 960 - 500 = 460.
  EXPECT_NEAR((*bottom)["y"].get<int>() + (*bottom)["height"].get<int>() / 2.0, 840, 8);
  EXPECT_NEAR((*bottom)["x"].get<int>() + (*bottom)["width"].get<int>() / 2.0, 460, 8);

  // Light text carries the automatic outline, dark text none.
  EXPECT_GE((*top)["outline"]["width"].get<float>(), 1.5f);
  EXPECT_EQ((*bottom)["outline"]["width"].get<float>(), 0.0f);
}

TEST_F(TextBoxesTest, TextThatDoesNotShowIsLeftOutAndAMaskCutsTheBox) {
  Text* hidden = Label("Hidden", "gone", {0, 0});
  hidden->gameObject().SetActive(false);
  // The fade sits on a parent, so the label must be left out because of inherited alpha and not
  // its own.
  GameObject* faded = GameObject::Create("Faded", canvasObject);
  faded->AddComponent<RectTransform>();
  faded->AddComponent<CanvasGroup>()->alpha = 0;
  Label("UnderFade", "faded", {0, 0}, faded);
  Label("Empty", "", {0, 200});
  // The canvas reaches only 540 units above its middle, so 2000 is far off the picture.
  Label("OffScreen", "far away", {0, 2000});
  // A 200 × 100 window round the middle shows the middle of a long label only.
  GameObject* window = Panel("Window", {0, -200}, {200, 100});
  window->AddComponent<Mask>();
  Label("Cut", "a label far wider than its window", {0, 0}, window);
  GameObject* shut = Panel("Shut", {600, -200}, {100, 100});
  shut->AddComponent<Mask>();
  // Centred at 600 + 400 = 1000, the label spans x 700 … 1300, while its mask ends at 650.
  Label("Outside", "beside", {400, 0}, shut);

  const nlohmann::json texts = Boxes();
  for (const char* name : {"Hidden", "UnderFade", "Empty", "OffScreen", "Outside"})
    EXPECT_FALSE(Named(texts, name)) << name << " shows nothing: " << texts.dump();
  const nlohmann::json* cut = Named(texts, "Cut");
  ASSERT_TRUE(cut);
  // The window is 200 wide round x 960, so the cut box must stay within 860 … 1060.
  EXPECT_GE((*cut)["x"].get<int>(), 860);
  EXPECT_LE((*cut)["x"].get<int>() + (*cut)["width"].get<int>(), 1060);
}

TEST_F(TextBoxesTest, ALabelUnderAPanelOrItsDimmingNamesIt) {
  // Siblings are drawn in the order they are made, so the panels cover the first two labels but
  // not OnTop. Card spans all of Behind at alpha 0.6. Over Beside, Sliver covers too small a part,
  // and Glass covers it all but at alpha 0.2 only.
  Label("Behind", "behind", {0, 0});
  Label("Beside", "beside", {0, 400});
  Panel("Card", {0, 0}, {700, 300})->GetComponent<Image>()->color = {0, 0, 0, 0.6f};
  Panel("Sliver", {0, 400}, {20, 20});  // over a part of the label only
  Panel("Glass", {0, 400}, {1900, 200})->GetComponent<Image>()->color = {1, 1, 1, 0.2f};
  Label("OnTop", "on top", {0, 0});
  const nlohmann::json texts = Boxes();
  ASSERT_TRUE(Named(texts, "Behind") && Named(texts, "Beside") && Named(texts, "OnTop"));
  // value falls back to an empty string when the key is absent, so a missing entry fails the
  // comparison instead of throwing.
  EXPECT_EQ((*Named(texts, "Behind")).value("under", ""), "Card");
  EXPECT_FALSE(Named(texts, "Beside")->contains("under")) << "a sliver or a faint glass leaves it readable";
  EXPECT_FALSE(Named(texts, "OnTop")->contains("under")) << "drawn after the card";
}

TEST_F(TextBoxesTest, AHalfFadedLabelReportsItsAlpha) {
  GameObject* group = GameObject::Create("Group", canvasObject);
  group->AddComponent<RectTransform>();
  // Half the alpha keeps the label in the record, unlike the zero alpha that drops one; the entry
  // must carry the inherited value.
  group->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Label("Half", "half", {0, 0}, group);
  const nlohmann::json texts = Boxes();
  ASSERT_TRUE(Named(texts, "Half"));
  EXPECT_FLOAT_EQ((*Named(texts, "Half"))["alpha"].get<float>(), 0.5f);
}

}  // namespace
}  // namespace engine::testing
