#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace engine::testing {
namespace {

// The renderer lights a mesh once per corner only when every triangle is one colour all over; a
// smooth-shaded or colour-graded triangle must keep its per-pixel lighting.
TEST(MeshFacesTest, UniformOnlyWhenEveryTriangleHasOneNormalAndOneColour) {
  auto triangle = [](glm::vec3 n1, glm::u8vec4 c1) {
    Mesh m;
    m.vertices = {{{0, 0, 0}, {0, 1, 0}, glm::u8vec4(200)}, {{1, 0, 0}, {0, 1, 0}, glm::u8vec4(200)},
                  {{0, 0, 1}, n1, c1}};
    m.indices = {0, 1, 2};
    return m;
  };
  struct Case {
    const char* what;
    Mesh mesh;
    bool uniform;
  };
  Case cases[] = {
      {"flat", triangle({0, 1, 0}, glm::u8vec4(200)), true},
      {"a smooth normal", triangle(glm::normalize(glm::vec3(0.2f, 1, 0)), glm::u8vec4(200)), false},
      {"a colour gradient", triangle({0, 1, 0}, glm::u8vec4(200, 100, 200, 200)), false},
  };
  for (Case& c : cases) EXPECT_EQ(c.mesh.facesAreUniform(), c.uniform) << c.what;

  Mesh edited = triangle({0, 1, 0}, glm::u8vec4(200));
  ASSERT_TRUE(edited.facesAreUniform());
  edited.vertices[2].color.r = 0;
  edited.Touch();
  EXPECT_FALSE(edited.facesAreUniform()) << "asked again after an edit";
}

}  // namespace
}  // namespace engine::testing
