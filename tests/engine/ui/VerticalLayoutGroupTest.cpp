/*
 * Checks a vertical stack by reading back where its rows land on screen after a frame. The
 * fixture's setup builds one list with three rows of different heights, and the test then reorders
 * and hides rows to see the stack close up. Positions are compared as distances down from the
 * list's own top edge, so they hold while the list changes height.
 */
#include "UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::testing {
namespace {

class VerticalLayoutGroupTest : public UiTest {
 protected:
  GameObject* list = nullptr;
  VerticalLayoutGroup* stack = nullptr;

  void SetUp() override {
    UiTest::SetUp();
    list = Panel("List", {0, 0}, {600, 100});
    stack = list->AddComponent<VerticalLayoutGroup>();
    stack->spacing = 10;
    stack->paddingTop = 5;
    stack->paddingBottom = 7;
    stack->fitHeight = true;
    // The rows start at an offset the layout has to overwrite.
    for (auto [name, height] : {std::pair{"a", 40.0f}, {"b", 60.0f}, {"c", 20.0f}})
      Panel(name, {123, 456}, {500, height}, list);
  }
  // The row's top edge, measured down from the list's top edge.
  float Top(const char* name) {
    // Screen y grows upwards, so a top edge is the centre plus half the height.
    auto* row = list->FindChild(name)->GetComponent<RectTransform>();
    auto* own = list->GetComponent<RectTransform>();
    const float listTop = own->ScreenCenter().y + own->size().y / 2;
    return listTop - (row->ScreenCenter().y + row->size().y / 2);
  }
  float Height() { return list->GetComponent<RectTransform>()->size().y; }
};

TEST_F(VerticalLayoutGroupTest, StacksActiveChildrenFromTheTopInSiblingOrderAndFitsItsHeight) {
  Frame();
  EXPECT_FLOAT_EQ(Top("a"), 5);
  EXPECT_FLOAT_EQ(Top("b"), 55);
  EXPECT_FLOAT_EQ(Top("c"), 125);
  EXPECT_FLOAT_EQ(Height(), 5 + 40 + 10 + 60 + 10 + 20 + 7);
  EXPECT_FLOAT_EQ(list->FindChild("a")->GetComponent<RectTransform>()->ScreenCenter().x, 960) << "centred";

  // The order is now b, c, a with b hidden, so a starts at 5 + 20 + 10 = 35.
  list->FindChild("a")->SetAsLastSibling();
  list->FindChild("b")->SetActive(false);
  Frame();
  EXPECT_FLOAT_EQ(Top("c"), 5);
  EXPECT_FLOAT_EQ(Top("a"), 35);
  EXPECT_FLOAT_EQ(Height(), 5 + 20 + 10 + 40 + 7) << "an inactive child takes no room";
}

}  // namespace
}  // namespace engine::testing
