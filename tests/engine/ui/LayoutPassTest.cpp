/*
 * Alters a small widget tree and checks the canvas system's element list one frame later. The
 * first test runs a chain of changes to the hierarchy, the graphics and a group, and compares
 * names, order and alpha through Drawn; the second follows a moved rectangle and a mask's clip.
 * Every change is followed by Frame before the list is read.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace engine::testing {
namespace {

// The layout pass keeps what it gathered from the trees between frames; each change below must
// still show in the very next frame's element list, as a pass that started afresh would show i
class LayoutPassTest : public UiTest {
 protected:
  GameObject* list = nullptr;
  GameObject* first = nullptr;
  GameObject* second = nullptr;

  void SetUp() override {
    UiTest::SetUp();
    list = Panel("List", {0, 0}, {400, 400});
    first = Panel("First", {0, 100}, {100, 100}, list);
    second = Panel("Second", {0, -100}, {100, 100}, list);
    Frame();
  }
  // The drawn elements by object name, in draw order, each with its alpha.
  std::vector<std::string> Drawn() {
    // Alpha is cut to a whole percentage, not rounded. The values used here, 1, 0.5 and 0.25, are
    // exact in binary, so they give 100, 50 and 25.
    std::vector<std::string> out;
    for (const UiElement& e : engine.Get<CanvasSystem>().elements())
      if (e.graphic && e.drawn) out.push_back(e.graphic->gameObject().name + "@" + std::to_string(int(e.alpha * 100)));
    return out;
  }
};

// One step: the change to make, and the complete list that must be drawn after it.
struct LayoutChange {
  const char* what;
  std::function<void()> change;
  std::vector<std::string> drawn;
};

TEST_F(LayoutPassTest, EveryKindOfChangeShowsInTheNextFrame) {
  const std::vector<LayoutChange> changes = {
      {"start", [] {}, {"List@100", "First@100", "Second@100"}},
      {"hidden", [&] { first->SetActive(false); }, {"List@100", "Second@100"}},
      {"shown again", [&] { first->SetActive(true); }, {"List@100", "First@100", "Second@100"}},
      {"moved to the end", [&] { first->SetAsLastSibling(); },
       {"List@100", "Second@100", "First@100"}},
      {"graphic switched off", [&] { second->GetComponent<Image>()->SetEnabled(false); },
       {"List@100", "First@100"}},
      {"graphic back on", [&] { second->GetComponent<Image>()->SetEnabled(true); },
       {"List@100", "Second@100", "First@100"}},
      {"group added", [&] { list->AddComponent<CanvasGroup>()->alpha = 0.5f; },
       {"List@50", "Second@50", "First@50"}},
      {"group alpha set", [&] { list->GetComponent<CanvasGroup>()->alpha = 0.25f; },
       {"List@25", "Second@25", "First@25"}},
      {"new child", [&] { Panel("Third", {100, 0}, {50, 50}, second); },
       {"List@25", "Second@25", "Third@25", "First@25"}},
      {"reparented", [&] { second->SetParent(canvasObject); },
       {"List@25", "First@25", "Second@100", "Third@100"}},
      {"destroyed", [&] { GameObject::Destroy(list); }, {"Second@100", "Third@100"}},
  };
  // The steps build on each other, so their order matters. First stays last after it was moved,
  // which is why Second comes back in front of it. Reparenting takes Second and its child Third
  // out of the list's group, so both return to 100, and for the same reason they outlive the list
  // when it is destroyed.
  for (const LayoutChange& c : changes) {
    SCOPED_TRACE(c.what);
    c.change();
    Frame();
    EXPECT_EQ(Drawn(), c.drawn);
  }
}

TEST_F(LayoutPassTest, MovedAndMaskedRectanglesFollowTheirFieldsEachFrame) {
  auto* rect = first->GetComponent<RectTransform>();
  // The list is centred, so an offset of 300 puts the middle at 960 + 300 = 1260 on screen.
  rect->anchoredPosition = {300, 0};
  Frame();
  EXPECT_NEAR(rect->ScreenCenter().x, 960 + 300, 0.5f);

  list->AddComponent<Mask>();
  Frame();
  // Gives nothing both when the object has no element and when its element has no clip, so callers
  // check before they read the size.
  auto clipOf = [&](GameObject* object) -> std::optional<Rect> {
    for (const UiElement& e : engine.Get<CanvasSystem>().elements())
      if (e.graphic && &e.graphic->gameObject() == object) return e.clip;
    return std::nullopt;
  };
  ASSERT_TRUE(clipOf(first).has_value()) << "children of a mask are clipped to it";
  // The clip is the mask's whole rectangle, 400 wide, and not its overlap with the child: First
  // now spans x 250 … 350, beyond the list's right edge at 200.
  EXPECT_NEAR(clipOf(first)->size.x, 400, 0.5f);
  list->GetComponent<RectTransform>()->sizeDelta = {200, 400};
  Frame();
  ASSERT_TRUE(clipOf(first).has_value());
  EXPECT_NEAR(clipOf(first)->size.x, 200, 0.5f) << "the clip follows the mask's new size without any other change";
}

}  // namespace
}  // namespace engine::testing
