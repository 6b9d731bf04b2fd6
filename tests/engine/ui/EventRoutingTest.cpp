/*
 * Feeds made-up pointer and key input to the event system and checks which handlers run, in what
 * order and for which pointer. Logged puts a PointerLog on an object and ties it to the fixture's
 * log; Down, Move, Up and Tap supply input, and Taken hands back what was logged and clears it, so
 * a check sees just the events since the previous one. Later tests use their own components for
 * taps on colliders and for a handler that ends its press while it is being called.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/KeyButtonBinding.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::testing {
namespace {

// Writes every pointer event it receives, with the object's name and the pointer id.
class PointerLog : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  // Borrowed from the fixture, and must be set before the first event arrives, since Note uses it
  // without a null check.
  std::vector<std::string>* log = nullptr;
  void Note(const char* what, const PointerEventData& e) {
    // A press by pointer 0 on an object named front is logged as "front.down#0".
    log->push_back(gameObject().name + "." + what + "#" + std::to_string(e.pointerId));
  }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }
};

class EventRoutingTest : public UiTest {
 protected:
  std::vector<std::string> log;
  // Ties the new component to the fixture's log at once, before any input can reach it.
  PointerLog* Logged(GameObject* go) {
    auto* l = go->AddComponent<PointerLog>();
    l->log = &log;
    return l;
  }
  // Moves the entries out and leaves the log empty, so a second call in the same test returns
  // later events only.
  std::vector<std::string> Taken() { return std::exchange(log, {}); }
};

TEST_F(EventRoutingTest, OverlappingPanelsGiveThePressToTheTopmost) {
  // back spans x -400 … 0, front (a later sibling) spans -200 … 200: they overlap on -200 … 0.
  GameObject* back = Panel("back", {-200, 0}, {400, 300});
  GameObject* front = Panel("front", {0, 0}, {400, 300});
  Logged(back);
  Logged(front);
  // x -100 lies in the shared strip, so both panels are candidates. The exact list also proves
  // that back gets no copy of the event.
  Tap(At(-100, 0));
  EXPECT_EQ(Taken(), (std::vector<std::string>{"front.down#0", "front.up#0", "front.click#0"}));
  // x -300 is left of front's edge at -200, so only back is under the pointer.
  Tap(At(-300, 0));
  EXPECT_EQ(Taken(), (std::vector<std::string>{"back.down#0", "back.up#0", "back.click#0"}));
  Tap(At(700, 400));
  EXPECT_TRUE(Taken().empty()) << "nothing lies there";
}

TEST_F(EventRoutingTest, WhatDoesNotCatchPointersLetsThemThrough) {
  GameObject* back = Panel("back", {0, 0}, {400, 300});
  Logged(back);
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each gets its panel
    // as an argument.
    void (*cover)(GameObject& front);
  };
  const Case cases[] = {
      {"raycast target off", [](GameObject& f) { f.GetComponent<Image>()->raycastTarget = false; }},
      {"inactive", [](GameObject& f) { f.SetActive(false); }},
      {"graphic disabled", [](GameObject& f) { f.GetComponent<Image>()->SetEnabled(false); }},
      {"group not blocking", [](GameObject& f) { f.AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
  };
  for (const Case& c : cases) {
    GameObject* front = Panel("front", {0, 0}, {400, 300});
    // The front panel has a log too, so a cover that still caught the tap would show up as
    // "front." entries instead of passing unnoticed.
    Logged(front);
    c.cover(*front);
    Tap(At(0, 0));
    EXPECT_EQ(Taken(), (std::vector<std::string>{"back.down#0", "back.up#0", "back.click#0"})) << c.name;
    // Each case removes its panel before the next one builds its own, so that one way of letting
    // pointers through is tested at a time.
    GameObject::Destroy(front);
    Frame();
  }
}

TEST_F(EventRoutingTest, EventsBubbleToTheNearestHandlingAncestor) {
  GameObject* parent = Panel("parent", {0, 0}, {400, 300});
  Logged(parent);
  Panel("label", {0, 0}, {100, 50}, parent);  // a graphic without handlers
  // The tap lands on the label, which is the topmost graphic there. The log names the object whose
  // handlers ran, so "parent" shows that the events climbed one level.
  Tap(At(0, 0));
  EXPECT_EQ(Taken(), (std::vector<std::string>{"parent.down#0", "parent.up#0", "parent.click#0"}));
}

TEST_F(EventRoutingTest, AHigherCanvasCoversALowerOne) {
  GameObject* under = Panel("under", {0, 0}, {400, 300});
  Logged(under);
  GameObject* topCanvas = GameObject::Create("Top");
  topCanvas->AddComponent<RectTransform>();
  topCanvas->AddComponent<Canvas>()->sortingOrder = 5;
  // The centre lies inside both panels, so the tap has two candidates, in two different canvases.
  Logged(Panel("over", {0, 0}, {100, 100}, topCanvas));
  Tap(At(0, 0));
  EXPECT_EQ(Taken(), (std::vector<std::string>{"over.down#0", "over.up#0", "over.click#0"}));
  EXPECT_TRUE(engine.Get<EventSystem>().IsPointerOverUI(PointerInput::kMousePointer) == false);
}

TEST_F(EventRoutingTest, AMaskHidesItsChildrenOutsideIt) {
  GameObject* viewport = Panel("viewport", {0, 0}, {200, 200});
  viewport->AddComponent<Mask>();
  // With the viewport's own image out of the raycast, the row is the only graphic here that can
  // take the taps.
  viewport->GetComponent<Image>()->raycastTarget = false;
  GameObject* row = Panel("row", {0, 80}, {200, 100}, viewport);  // y 30 … 130: its top is outside
  Logged(row);
  // The viewport ends at y 100. A tap at 120 is inside the row's rectangle but outside the mask,
  // while one at 50 is inside both.
  Tap(At(0, 120));
  EXPECT_TRUE(Taken().empty()) << "the part above the viewport is clipped away";
  Tap(At(0, 50));
  EXPECT_EQ(Taken(), (std::vector<std::string>{"row.down#0", "row.up#0", "row.click#0"}));
}

TEST_F(EventRoutingTest, DraggingPastTheThresholdEndsTheClickAndStartsADrag) {
  Logged(Panel("pad", {0, 0}, {600, 600}));
  Down(0, At(0, 0));
  Frame();
  Move(0, At(5, 0));
  Frame();
  EXPECT_EQ(Taken(), (std::vector<std::string>{"pad.down#0"})) << "5 px is below the threshold";
  // The first move past the threshold yields begin and drag in the same frame, the next one drag
  // alone. On release, up comes before end, and no click follows although the pointer is still
  // over the pad.
  Move(0, At(30, 0));
  Frame();
  Move(0, At(60, 0));
  Frame();
  Up(0, At(60, 0));
  Frame();
  EXPECT_EQ(Taken(), (std::vector<std::string>{"pad.begin#0", "pad.drag#0", "pad.drag#0", "pad.up#0", "pad.end#0"}));
}

TEST_F(EventRoutingTest, TwoTouchesAtOnceDriveTwoWidgets) {
  Logged(Panel("stick", {-600, 0}, {500, 800}));
  Logged(Panel("look", {500, 0}, {700, 800}));
  // Pointer 1 starts on stick (x -850 … -350) and pointer 2 on look (x 150 … 850), so the panels
  // don't overlap and each id must stay with its own widget.
  Down(1, At(-600, 0));
  Down(2, At(500, 0));
  Frame();
  Move(1, At(-560, 20));
  Move(2, At(440, -10));
  Frame();
  Move(2, At(400, -10));
  // Pointer 1 is released where its last move left it, so this frame logs a drag for pointer 2
  // only, followed by stick's up and end.
  Up(1, At(-560, 20));
  Frame();
  Up(2, At(400, -10));
  Frame();
  EXPECT_EQ(Taken(), (std::vector<std::string>{
                         "stick.down#1", "look.down#2",
                         "stick.begin#1", "stick.drag#1", "look.begin#2", "look.drag#2",
                         "look.drag#2", "stick.up#1", "stick.end#1",
                         "look.up#2", "look.end#2"}));
}

TEST_F(EventRoutingTest, TheMouseCountsAsOverTheUiOnlyAboveAGraphic) {
  // The panel has no handlers: being over the UI depends on the graphic alone.
  Panel("panel", {0, 0}, {400, 300});
  auto& events = engine.Get<EventSystem>();
  Move(PointerInput::kMousePointer, At(0, 0));
  Frame();
  EXPECT_TRUE(events.IsPointerOverUI());
  Move(PointerInput::kMousePointer, At(800, 0));
  Frame();
  EXPECT_FALSE(events.IsPointerOverUI());
  // The raycast uses the point it is given, not the mouse's place, which is now at x 800 and off
  // the panel.
  EXPECT_EQ(events.RaycastAll(At(0, 0)).size(), 1u);
}

// Counts taps on its collider and keeps where the event system says the last one was released.
class Tappable : public Component {
 public:
  int taps = 0;
  // Starts at a value that no tap in the test produces, so a handler that never ran can't pass for
  // one that did.
  glm::vec2 at{-1.0f};
  void OnTap() override {
    ++taps;
    // Read inside the handler, because the test is about what the event system reports while the
    // tap is being delivered.
    at = Engine::current().Get<EventSystem>().tapPosition();
  }
};

TEST_F(EventRoutingTest, TapsReachTheColliderUnderThePointerUnlessUiCoversIt) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->tag = Camera::kMainCameraTag;
  cameraObject->AddComponent<Camera>();
  cameraObject->transform().localPosition = {0, 0, -10};  // looking along +Z at the origin
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<BoxCollider>();
  auto* tappable = box->AddComponent<Tappable>();
  Frame();
  // Off centre on purpose: the position must be that of the pointer, not of the box's middle.
  Tap(At(30, -20));
  EXPECT_EQ(tappable->taps, 1);
  EXPECT_EQ(tappable->at, At(30, -20)) << "the handler can ask where the finger was";
  Tap(At(-900, 0));
  EXPECT_EQ(tappable->taps, 1) << "nothing there";
  // Press and release are both over the box; only the detour to x 200 in between tells this from a
  // tap.
  Down(0, At(0, 0));
  Frame();
  Move(0, At(200, 0));
  Frame();
  Up(0, At(0, 0));
  Frame();
  EXPECT_EQ(tappable->taps, 1) << "a drag is no tap";
  // The panel has no handlers, yet it still keeps the tap from the box behind it.
  Panel("hud", {0, 0}, {300, 300});
  Tap(At(0, 0));
  EXPECT_EQ(tappable->taps, 1) << "the UI covers the box";
}

TEST_F(EventRoutingTest, AClaimedPressReachesNothingUntilItsRelease) {
  GameObject* pad = Panel("pad", {0, 0}, {1800, 1000});
  Logged(pad);
  std::vector<glm::vec2> offered;
  // Claims presses on the left half of the screen, as an overlay drawn there would.
  engine.Get<EventSystem>().SetPressInterceptor([&](const PointerInput& press) {
    offered.push_back(press.position);
    return press.position.x < 960.0f;
  });
  Down(0, At(-300, 0));
  Frame();
  Move(0, At(200, 0));  // a drag across into the unclaimed half
  Frame();
  Up(0, At(200, 0));
  Frame();
  EXPECT_TRUE(Taken().empty()) << "a claimed pointer reaches no widget, not even by dragging";
  EXPECT_EQ(offered, (std::vector<glm::vec2>{At(-300, 0)})) << "only presses are offered";

  Tap(At(300, 0), 1);
  EXPECT_EQ(Taken(), (std::vector<std::string>{"pad.down#1", "pad.up#1", "pad.click#1"}));
  Tap(At(300, 0), 0);
  EXPECT_EQ(Taken(), (std::vector<std::string>{"pad.down#0", "pad.up#0", "pad.click#0"}))
      << "once released, the same pointer is offered and routed afresh";

  // The second press comes without a release of the first. The log must show the first one closed
  // by an up, and no second down, since the new press is claimed.
  Down(2, At(300, 0));  // held on the pad, then a new press of the same finger is claimed
  Frame();
  Down(2, At(-300, 0));
  Frame();
  EXPECT_EQ(Taken(), (std::vector<std::string>{"pad.down#2", "pad.up#2"})) << "the held press ends, unclicked";
  // An empty function takes the interceptor away, so a press on the left half, claimed before, now
  // reaches the pad.
  engine.Get<EventSystem>().SetPressInterceptor({});
  Tap(At(-300, 0), 3);
  EXPECT_EQ(Taken(), (std::vector<std::string>{"pad.down#3", "pad.up#3", "pad.click#3"}));
}

// Ends its own press from inside a handler, as a button does that hides itself while a key holds
// it (its key binding then releases the key's pointer). The event system must not touch the
// press's state after that: under the address sanitizer the old code wrote into the freed entry.
class EndsItsPress : public Component, public PointerDownHandler, public BeginDragHandler, public DragHandler {
 public:
  // Picks where the press ends: in OnPointerDown by hiding the object, or in OnBeginDrag by
  // sending an Up for the same pointer.
  bool onDown = true;
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData& e) override {
    // Logged before the press is ended, so that the event is not read afterwards.
    log->push_back("down#" + std::to_string(e.pointerId));
    if (onDown) gameObject().SetActive(false);
  }
  void OnBeginDrag(PointerEventData& e) override {
    log->push_back("begin#" + std::to_string(e.pointerId));
    // Calls back into the event system while it is still delivering the begin event.
    if (!onDown) Engine::current().Get<EventSystem>().OnPointerInput({PointerPhase::Up, e.pointerId, e.position, nullptr});
  }
  void OnDrag(PointerEventData& e) override { log->push_back("drag#" + std::to_string(e.pointerId)); }
};

TEST_F(EventRoutingTest, AHandlerThatEndsItsOwnPressLeavesNothingHeld) {
  GameObject* button = Panel("button", {0, 0}, {300, 200});
  auto* ender = button->AddComponent<EndsItsPress>();
  ender->log = &log;
  button->AddComponent<KeyButtonBinding>()->keys = {"j"};
  auto& input = engine.Get<Input>();
  auto& events = engine.Get<EventSystem>();

  input.QueueKey("j", true);  // the key presses the button, which hides itself and so lets go
  Frame();
  Frame();
  const std::vector<std::string> pressed = Taken();
  // Stops the test here if the count is wrong, as the next check reads the first entry.
  ASSERT_EQ(pressed.size(), 1u);
  // rfind with position 0 can match only at the start, so this is a prefix test. The minus sign
  // checks for a negative pointer id without fixing its value.
  EXPECT_EQ(pressed[0].rfind("down#-", 0), 0u) << "one press, by the key's own pointer: " << pressed[0];
  EXPECT_FALSE(button->activeSelf());
  // The key goes up after its press has already ended.
  input.QueueKey("j", false);
  Frame();
  EXPECT_FALSE(events.IsPointerOverUI()) << "no press is left held over the hidden button";

  button->SetActive(true);  // a finger dragging it, released by the drag's first handler
  // The same component now lets the press begin and ends it at the first drag event instead.
  ender->onDown = false;
  Down(0, At(0, 0));
  Frame();
  Move(0, At(200, 0));
  Frame();
  EXPECT_EQ(events.pointer(0), nullptr);
  // The finger moves on with no press behind it; a leftover entry would log a drag here.
  Move(0, At(250, 0));
  Frame();
  EXPECT_EQ(Taken(), (std::vector<std::string>{"down#0", "begin#0"})) << "no drag after the press has ended";
  Tap(At(0, 0), 1);
  EXPECT_EQ(Taken(), (std::vector<std::string>{"down#1"})) << "the next press is routed afresh";
}

}  // namespace
}  // namespace engine::testing
