// A picture sheet puts each picture on a tile of its grid, top row first, captioned, never drawn
// larger than its own size.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gallery/PictureSheet.h"

namespace game {
namespace {

using engine::GameObject;

class PictureSheetTest : public ::testing::Test {
 protected:
  // A full-screen sheet of two columns with the star (96 x 96), the large panel (1280 x 800)
  // and the star again.
  PictureSheet* Sheet() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    GameObject* sheetObject = GameObject::Create("Sheet", canvas);
    auto* rect = sheetObject->AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero sizeDelta stretch the sheet over its whole parent,
    // so the tile sizes expected below follow from a 1920 x 1080 canvas.
    rect->anchorMin = glm::vec2(0.0f);
    rect->anchorMax = glm::vec2(1.0f);
    rect->sizeDelta = glm::vec2(0.0f);
    auto* sheet = sheetObject->AddComponent<PictureSheet>();
    sheet->columns = 2;
    sheet->spacing = 10;
    sheet->captionHeight = 40;
    for (const char* sprite : {"star", "panel_large", "star_empty"}) {
      // The object's name doubles as the expected caption, so it is the bare sprite name without
      // the folder.
      GameObject* picture = GameObject::Create(sprite, sheetObject);
      picture->AddComponent<engine::RectTransform>();
      picture->AddComponent<engine::Image>()->sprite = std::string("Sprites/") + sprite;
    }
    return sheet;
  }
  static glm::vec2 Size(const GameObject& o) { return o.GetComponent<engine::RectTransform>()->size(); }
  static glm::vec2 ScreenCentre(const GameObject& o) { return o.GetComponent<engine::RectTransform>()->ScreenCenter(); }

  engine::Engine engine;
};

TEST_F(PictureSheetTest, PicturesSitOnTilesOfTheGridTopRowFirst) {
  PictureSheet* sheet = Sheet();
  engine.RunFrames(3);
  const GameObject& grid = sheet->gameObject();
  ASSERT_EQ(grid.childCount(), 3u);
  // Three pictures in two columns need two rows, so one gap of 10 comes off each direction before
  // halving: 955 wide and 535 high.
  const glm::vec2 tile((1920.0f - 10) / 2, (1080.0f - 10) / 2);
  for (size_t i = 0; i < 3; ++i) {
    // The sheet's direct children are tiles by now; each picture sits one level further down, as
    // child 0 ahead of its caption.
    const GameObject& t = *grid.child(i);
    EXPECT_EQ(Size(t), tile);
    ASSERT_EQ(t.childCount(), 2u) << "the picture and its caption";
    EXPECT_EQ(t.child(1)->GetComponent<engine::Text>()->text, t.child(0)->name);
  }
  // Pictures 0 and 1 share the first row and picture 2 opens the second. Screen y grows upwards,
  // so the upper row has the larger y.
  EXPECT_LT(ScreenCentre(*grid.child(0)).x, ScreenCentre(*grid.child(1)).x);
  EXPECT_GT(ScreenCentre(*grid.child(0)).y, ScreenCentre(*grid.child(2)).y) << "the first row is at the top";
}

TEST_F(PictureSheetTest, APictureKeepsItsProportionsAndNeverGrowsPastItsOwnSize) {
  PictureSheet* sheet = Sheet();
  engine.RunFrames(3);
  const GameObject& grid = sheet->gameObject();
  EXPECT_EQ(Size(*grid.child(0)->child(0)), glm::vec2(96, 96)) << "small pictures keep their size";
  const glm::vec2 panel = Size(*grid.child(1)->child(0));
  // The tile's 535 less 40 for the caption leaves 495. At 1280:800 that height gives a width of
  // 792, inside the tile's 955, so the height is what limits the panel.
  const float room = (1080.0f - 10) / 2 - 40;
  EXPECT_FLOAT_EQ(panel.y, room) << "a large one shrinks into the room above the caption";
  EXPECT_FLOAT_EQ(panel.x / panel.y, 1280.0f / 800.0f);
}

}  // namespace
}  // namespace game
