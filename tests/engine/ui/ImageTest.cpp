/*
 * Checks the triangles, colours and texture coordinates that the canvas system produces for a
 * single image. SetUp builds a 200 × 200 filled image in the middle of the canvas; each test
 * changes its fields, and Draw collects the mesh from the current state. Area then turns a mesh
 * into one number, so that fills can be compared by share without fixing how they are cut into
 * triangles.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiMesh.h"

namespace engine::testing {
namespace {

// Adds half the absolute cross product of two edges for each index triple, so winding doesn't
// matter, but overlapping triangles would count twice. The corners (0,0), (200,0), (200,200) give
// 40000 / 2 = 20000, half of the image.
float Area(const UiMesh& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    glm::vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
              c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class ImageTest : public UiTest {
 protected:
  Image* image = nullptr;
  void SetUp() override {
    UiTest::SetUp();
    image = Widget<Image>("Dial", {0, 0}, {200, 200});
    image->type = Image::Type::Filled;
    Frame();
  }
  UiMesh Draw() {
    UiMesh mesh;
    engine.Get<CanvasSystem>().BuildMesh(mesh);
    return mesh;
  }
};

TEST_F(ImageTest, RadialFillCoversItsShareOfTheImage) {
  // The fill is by angle; at these shares the swept part of the square is that share of its area.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    // For 0.125 the sweep runs from an edge's middle to a corner: a triangle with two sides of
    // 100, area 5000, which is an eighth of 40000.
    image->fillAmount = amount;
    EXPECT_NEAR(Area(Draw()), 200 * 200 * amount, 1.0f) << amount;
  }
  image->fillAmount = 0.0f;
  EXPECT_TRUE(Draw().indices.empty()) << "an empty dial draws nothing";
}

TEST_F(ImageTest, RadialFillSweepsClockwiseFromItsOrigin) {
  image->fillAmount = 0.25f;
  image->fillOrigin = int(Image::Origin360::Top);
  image->fillClockwise = true;
  UiMesh mesh = Draw();
  // The image is centred on the canvas, so this is its pivot on screen. y grows upwards, hence
  // "not less than" for the upper half.
  glm::vec2 center = At(0, 0);
  for (const UiVertex& v : mesh.vertices) {
    EXPECT_GE(v.position.x, center.x - 0.01f) << "the quarter from the top, clockwise, is the upper right";
    EXPECT_GE(v.position.y, center.y - 0.01f);
  }
}

TEST_F(ImageTest, ColourAlphaAndGroupAlphaMultiply) {
  image->type = Image::Type::Simple;
  image->color = {1.0f, 0.5f, 0.0f, 0.5f};
  image->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  // The group has just been added; the frame lets its alpha reach the image's element before the
  // mesh is built.
  Frame();
  UiMesh mesh = Draw();
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // Green is 0.5 × 255 = 127.5, rounded to 128. Alpha is 0.5 × 0.5 × 255 = 63.75, rounded to 64.
  // The group leaves the other channels alone.
  EXPECT_EQ(mesh.vertices[0].color, glm::u8vec4(255, 128, 0, 64));
}

// An invisible image (a catcher of touches over the screen) costs a blended screenful of pixels
// a frame for nothing; the faintest visible one must still draw.
TEST_F(ImageTest, OnlyAFullyTransparentImageIsLeftOutOfTheMesh) {
  struct Case {
    Image::Type type;
    float alpha;
    bool drawn;
  };
  // 1/255 is the smallest alpha above zero that an 8-bit channel can hold. Both types are tried
  // with both values.
  for (Case c : {Case{Image::Type::Simple, 0.0f, false}, Case{Image::Type::Simple, 1.0f / 255.0f, true},
                 Case{Image::Type::Filled, 0.0f, false}, Case{Image::Type::Filled, 1.0f / 255.0f, true}}) {
    image->type = c.type;
    image->fillAmount = 0.6f;  // a filled image draws a fan
    image->color = {1, 1, 1, c.alpha};
    EXPECT_EQ(Draw().indices.empty(), !c.drawn) << "filled " << (c.type == Image::Type::Filled) << ", alpha " << c.alpha;
  }
}

TEST_F(ImageTest, HorizontalFillKeepsTheLeftPart) {
  image->fillMethod = Image::FillMethod::Horizontal;
  image->fillAmount = 0.3f;
  UiMesh mesh = Draw();
  EXPECT_NEAR(Area(mesh), 200 * 200 * 0.3f, 1.0f);
  // Vertex 2 lies on the cut edge. Its u must stop at 0.3 too, or the whole picture would be
  // squeezed into the 60 units that remain.
  EXPECT_NEAR(mesh.vertices[2].uv.x, 0.3f, 1e-5f);
}

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelSize) {
  image->sprite = "Sprites/btn_home";
  const Texture* sprite = image->spriteTexture();
  if (!sprite) GTEST_SKIP() << "the generated sprites are not built";
  image->SetNativeSize();
  Frame();
  RectTransform* rt = image->gameObject().GetComponent<RectTransform>();
  EXPECT_EQ(rt->size(), glm::vec2(sprite->width(), sprite->height()));
}

}  // namespace
}  // namespace engine::testing
