/*
 * Drives buttons, toggles, sliders, scroll views and key bindings through queued input, the way a
 * player's fingers, keys and gamepad would. Tests place widgets on the canvas, queue pointer or
 * key events, and run a frame so that the event system hands them to the controls; nothing reaches
 * a control before that frame. Results are read from click counters, recorded values and the
 * controls' own state. Key and pad bindings act as pointers on their object, so they follow the
 * same rules for press, release and covering as a finger does.
 */
#include "UiFixture.h"
#include "engine/input/KeyButtonBinding.h"
#include "engine/input/KeyJoystickBinding.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {
namespace {

// A game-side component with operations that buttons and toggles bind to by name.
class Counter : public Component {
 public:
  int wins = 0;
  std::vector<bool> states;
  // The strings are what a binding looks up, so they must match the names given to AddBinding.
  // "Win" takes no argument, while "Music" is wrapped so that it receives the toggle's new state.
  void Reflect(Reflector& r) override {
    r.Operation("Win", [this] { ++wins; });
    r.Operation("Music", BoolOperation([this](bool on) { states.push_back(on); }));
  }
};

class ControlsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Bindings name the component type by string, so "Counter" has to be registered before a
    // control calls one. This runs before each test, so the registry sees the same name
    // repeatedly.
    ComponentRegistry::instance().Register<Counter>("Counter");
  }
};

TEST_F(ControlsTest, AButtonCallsTheOperationItIsBoundToByName) {
  auto* counter = GameObject::Create("Controller")->AddComponent<Counter>();
  auto* button = Widget<Button>("Win", {0, 0}, {300, 120});
  // A binding finds its target by object, component name and operation name, while a listener is a
  // plain callback. One tap has to reach both, once each.
  button->onClick.AddBinding(&counter->gameObject(), "Counter", "Win");
  int listened = 0;
  button->onClick.AddListener([&] { ++listened; });
  Tap(At(0, 0));
  EXPECT_EQ(counter->wins, 1);
  EXPECT_EQ(listened, 1);
  EXPECT_EQ(engine.Get<EventSystem>().currentSelectedGameObject(), &button->gameObject());
  // The button reaches only 150 to each side of the centre, so this tap lands on empty canvas and
  // clears the selection.
  Tap(At(600, 300));
  EXPECT_EQ(engine.Get<EventSystem>().currentSelectedGameObject(), nullptr) << "a press elsewhere deselects";
}

TEST_F(ControlsTest, ARefusingButtonGetsNoClickAndLooksDimmed) {
  auto* button = Widget<Button>("Ad", {0, 0}, {300, 120});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  struct Case {
    const char* name;
    void (*refuse)(Button&);
  };
  const Case cases[] = {
      {"interactable off", [](Button& b) { b.SetInteractable(false); }},
      {"group not interactable", [](Button& b) { b.gameObject().AddComponent<CanvasGroup>()->interactable = false; }},
  };
  for (const Case& c : cases) {
    c.refuse(*button);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0) << c.name;
    // Refusing must also be visible, so the tint is checked along with the missing click. The tap
    // does not select the button either.
    EXPECT_EQ(button->gameObject().GetComponent<Image>()->tint, button->disabledColor) << c.name;
    EXPECT_EQ(engine.Get<EventSystem>().currentSelectedGameObject(), nullptr) << c.name;
  }
}

TEST_F(ControlsTest, AButtonWhoseSelectionTurnsRefusingStopsAcceptingTaps) {
  // The ad-not-ready path: the tapped button is the selection, and code then makes it refuse.
  auto* button = Widget<Button>("Ad", {0, 0}, {300, 120});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap(At(0, 0));
  GameObject* selected = engine.Get<EventSystem>().currentSelectedGameObject();
  ASSERT_EQ(selected, &button->gameObject());
  // Reached through the selection, as game code would do it. Being selected gives the button no
  // exemption: the second tap leaves the count at 1.
  selected->GetComponent<Button>()->SetInteractable(false);
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AReleaseAwayFromTheButtonIsNoClick) {
  auto* button = Widget<Button>("B", {0, 0}, {300, 120});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Down(0, At(0, 0));
  Frame();
  EXPECT_TRUE(button->isPressed());
  // The button ends at x 150, so the finger comes up well outside it. A click needs both press and
  // release on the button, but the pressed state must end wherever the finger is lifted.
  Up(0, At(500, 0));
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());
}

TEST_F(ControlsTest, AToggleFlipsShowsItsGraphicAndReportsTheNewState) {
  auto* counter = GameObject::Create("Controller")->AddComponent<Counter>();
  auto* toggle = Widget<Toggle>("Music", {0, 0}, {170, 86});
  auto* check = Widget<Image>("On", {0, 0}, {170, 86}, &toggle->gameObject());
  // The check mark covers the toggle exactly. Taking it out of hit testing lets taps land on the
  // toggle itself.
  check->raycastTarget = false;
  toggle->graphic = check;
  toggle->onValueChanged.AddBinding(&counter->gameObject(), "Counter", "Music");
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  Frame();
  // The toggle starts switched on, so the first tap reports false and the second true.
  EXPECT_TRUE(check->enabled());
  Tap(At(0, 0));
  EXPECT_FALSE(toggle->isOn);
  EXPECT_FALSE(check->enabled());
  Tap(At(0, 0));
  EXPECT_TRUE(toggle->isOn);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_EQ(counter->states, (std::vector<bool>{false, true}));
  // Turns the toggle off silently. The SetIsOn(false) that follows then finds nothing to change,
  // so the listener count stays at 2.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(false);
  EXPECT_EQ(heard.size(), 2u) << "no change, no report";
  toggle->SetInteractable(false);
  Tap(At(0, 0));
  EXPECT_FALSE(toggle->isOn);
}

TEST_F(ControlsTest, ASliderTakesTheValueUnderThePointerAndFillsToIt) {
  auto* slider = Widget<Slider>("Volume", {0, 0}, {400, 40});
  auto* fill = Panel("Fill", {0, 0}, {0, 0}, &slider->gameObject())->GetComponent<RectTransform>();
  // Anchors that span the whole slider and a size of zero make the fill's width depend on its
  // anchors alone. Moving anchorMax.x to the value is then enough to size it: 0.75 fills three
  // quarters, and 0 gives no width.
  fill->anchorMin = {0, 0};
  fill->anchorMax = {1, 1};
  slider->fillRect = fill;
  std::vector<float> values;
  slider->valueListeners.push_back([&](float v) { values.push_back(v); });
  Down(0, At(100, 0));  // three quarters along x -200 … 200
  Frame();
  EXPECT_FLOAT_EQ(slider->value, 0.75f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.75f);
  // The value is (x + 200) / 400, so -100 gives 0.25. The next move, to -400, would give -0.5 and
  // is clamped to 0; it also shows that the drag goes on outside the slider.
  Move(0, At(-100, 0));
  Frame();
  Move(0, At(-400, 0));
  Frame();
  Up(0, At(-400, 0));
  Frame();
  EXPECT_FLOAT_EQ(slider->value, 0.0f) << "clamped at the end";
  // One report for each change: the release happens where the last move ended and adds no fourth
  // entry.
  EXPECT_EQ(values, (std::vector<float>{0.75f, 0.25f, 0.0f}));
  EXPECT_FLOAT_EQ(fill->size().x, 0.0f);
  slider->SetInteractable(false);
  // This point would mean a value of 1 if the slider still took input.
  Tap(At(200, 0));
  EXPECT_FLOAT_EQ(slider->value, 0.0f);
}

class ScrollTest : public ControlsTest {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* row = nullptr;
  int rowClicks = 0;

  // A 400 × 300 viewport over a 400 × 1200 list, its top at the viewport's top.
  void SetUp() override {
    ControlsTest::SetUp();
    scroll = Widget<ScrollRect>("List", {0, 0}, {400, 300});
    scroll->horizontal = false;
    // Clamped movement stops at the ends without overshoot, which lets the tests use 0 and 900 as
    // hard limits.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    GameObject* list = Panel("Content", {0, 0}, {400, 1200}, &scroll->gameObject());
    content = list->GetComponent<RectTransform>();
    // With anchors and pivot at the top centre, anchoredPosition.y is simply the distance
    // scrolled: 0 shows the top of the list, and 1200 - 300 = 900 shows its bottom.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
    // Keeps the list's own image from taking touches meant for the scroll view behind it.
    list->GetComponent<Image>()->raycastTarget = false;
    scroll->content = content;
    row = Widget<Button>("Row", {0, -75}, {400, 100}, list);
    auto* rowRect = row->gameObject().GetComponent<RectTransform>();
    // Measured from the list's top edge, which starts at canvas y 150. The row's centre is
    // therefore at 150 - 75 = 75, and the row covers 25 to 125.
    rowRect->anchorMin = rowRect->anchorMax = {0.5f, 1.0f};
    row->onClick.AddListener([this] { ++rowClicks; });
    Frame();
  }
  void Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Down(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      // Each step gets its own frame, so the scroll view sees a moving finger and can work out a
      // speed. The conversion to float keeps the fraction from being cut to 0, and the last step
      // lands exactly on the end point.
      Move(0, glm::mix(from, to, float(i) / steps));
      Frame();
    }
    Up(0, to);
    Frame();
  }
};

TEST_F(ScrollTest, DraggingMovesTheContentWithTheFingerAndNoRowIsClicked) {
  Down(0, At(0, 75));
  Frame();
  Move(0, At(0, 115));
  Frame();
  Move(0, At(0, 175));
  Frame();
  // The finger went from 75 to 175, and the content follows the whole 100, including the first
  // part of the movement. The row now covers 125 to 225, so the tap at 75 below misses it.
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100.0f);
  Up(0, At(0, 175));
  Frame();
  // The press began on the row, but once it has become a drag the release no longer counts as a
  // click.
  EXPECT_EQ(rowClicks, 0);
  Tap(At(0, 75));
  EXPECT_EQ(rowClicks, 0) << "the row has scrolled away from there";
}

TEST_F(ScrollTest, AFlingGlidesOnThenStopsAndNeverPassesTheEnds) {
  Drag(At(0, -100), At(0, 100), 4);
  float released = content->anchoredPosition.y;
  EXPECT_GT(scroll->velocity().y, 0.0f);
  engine.RunFrames(10);
  EXPECT_GT(content->anchoredPosition.y, released) << "inertia carries it on";
  // Ten seconds at the default frame length, after which the speed has to be exactly zero and not
  // merely small.
  engine.RunFrames(600);
  EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
  EXPECT_LE(content->anchoredPosition.y, 900.0f) << "1200 of content in 300 of view";
  // Five drags of 240 downwards add up to 1200, more than the 900 that can be scrolled, so the top
  // is reached wherever the fling stopped.
  Drag(At(0, 100), At(0, -140), 3);
  Drag(At(0, 100), At(0, -140), 3);
  Drag(At(0, 100), At(0, -140), 3);
  Drag(At(0, 100), At(0, -140), 3);
  Drag(At(0, 100), At(0, -140), 3);
  engine.RunFrames(300);
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 1e-3f) << "clamped at the top";
}

TEST_F(ScrollTest, ADisabledScrollViewStaysWhereItIs) {
  scroll->SetEnabled(false);
  Drag(At(0, -100), At(0, 100), 4);
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
  scroll->SetEnabled(true);
  // The same drag as before, now with the view enabled. Its 200 of travel moves the content, so
  // the earlier 0 was due to the disabled state and not to the gesture.
  Drag(At(0, -100), At(0, 100), 4);
  EXPECT_GT(content->anchoredPosition.y, 150.0f);
}

TEST_F(ControlsTest, KeysPressBoundButtonsAndDriveTheJoystick) {
  auto* attack = Widget<Button>("Attack", {700, -300}, {200, 200});
  attack->gameObject().AddComponent<KeyButtonBinding>()->keys = {"j", "space"};
  int attacks = 0;
  attack->onClick.AddListener([&] { ++attacks; });
  auto& input = engine.Get<Input>();
  // The binding says "j" and the key arrives as "J": names match whatever their case.
  input.QueueKey("J", true);
  Frame();
  Frame();
  EXPECT_TRUE(attack->isPressed());
  input.QueueKey("J", false);
  Frame();
  Frame();
  EXPECT_EQ(attacks, 1);

  // The joystick knob gets dragged towards the held direction, by half its width.
  GameObject* knob = Panel("Knob", {-700, -300}, {200, 200});
  knob->AddComponent<KeyJoystickBinding>();
  // Stands in for a joystick and records what the binding's pointer does to it: pressed, dragged
  // to a position, let go.
  struct Drags : Component, PointerDownHandler, DragHandler, PointerUpHandler {
    glm::vec2 last{0.0f};
    bool down = false;
    void OnPointerDown(PointerEventData&) override { down = true; }
    void OnDrag(PointerEventData& e) override { last = e.position; }
    void OnPointerUp(PointerEventData&) override { down = false; }
  };
  auto* drags = knob->AddComponent<Drags>();
  input.QueueKey("d", true);
  input.QueueKey("w", true);
  Frame();
  Frame();
  EXPECT_TRUE(drags->down);
  // Two keys at once still give a direction of length 1, so the knob goes 100 along the diagonal,
  // about 70.7 on each axis, and not 100 on both.
  glm::vec2 expected = At(-700, -300) + glm::normalize(glm::vec2(1, 1)) * 100.0f;
  EXPECT_NEAR(drags->last.x, expected.x, 0.01f);
  EXPECT_NEAR(drags->last.y, expected.y, 0.01f);
  input.QueueKey("d", false);
  input.QueueKey("w", false);
  input.QueuePadAxis("leftx", -1.0f);
  Frame();
  Frame();
  // Full left moves the pointer by half the knob's width, from x -700 to -800.
  EXPECT_NEAR(drags->last.x, At(-800, 0).x, 0.01f) << "the pad's stick drives it too";
  input.QueuePadAxis("leftx", 0.1f);  // inside the dead zone
  Frame();
  Frame();
  // A stick that comes back to rest inside the dead zone counts as released, so the pointer has to
  // come up even though the axis is not exactly 0.
  EXPECT_FALSE(drags->down);
}

TEST_F(ControlsTest, AKeyTappedBetweenTwoFramesStillClicksOnce) {
  auto* button = Widget<Button>("Next", {0, 0}, {200, 120});
  button->gameObject().AddComponent<KeyButtonBinding>()->keys = {"space"};
  button->gameObject().GetComponent<KeyButtonBinding>()->padButtons = {"a"};
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  auto& input = engine.Get<Input>();
  // Six quick taps, each down and up before the frame that applies them (a slow frame does this
  // to an ordinary tap too).
  for (int i = 0; i < 6; ++i) {
    input.QueueKey("space", true);
    input.QueueKey("space", false);
    Frame();
  }
  // Both edges of every tap have to be delivered. Reading only the key's final state in each frame
  // would find it up every time and count 0.
  EXPECT_EQ(clicks, 6);
  EXPECT_FALSE(button->isPressed());
  input.QueuePadButton("a", true);
  input.QueuePadButton("a", false);
  Frame();
  EXPECT_EQ(clicks, 7) << "a pad button as well";
}

TEST_F(ControlsTest, AKeyPressesOnlyTheButtonNothingCovers) {
  auto* under = Widget<Button>("Help", {0, 0}, {200, 120});
  under->gameObject().AddComponent<KeyButtonBinding>()->keys = {"return"};
  int underClicks = 0;
  under->onClick.AddListener([&] { ++underClicks; });
  // Created after the button and larger than it, so it lies on top. Resume is the panel's child
  // and stays reachable, although both buttons are bound to the same key.
  GameObject* panel = Panel("Panel", {0, 0}, {800, 600});
  auto* resume = Widget<Button>("Resume", {0, 200}, {200, 120}, panel);
  resume->gameObject().AddComponent<KeyButtonBinding>()->keys = {"return"};
  int resumeClicks = 0;
  resume->onClick.AddListener([&] { ++resumeClicks; panel->SetActive(false); });
  auto& input = engine.Get<Input>();
  input.QueueKey("return", true);
  Frame();
  EXPECT_TRUE(resume->isPressed());
  EXPECT_FALSE(under->isPressed()) << "the panel covers it";
  // The click comes with the release, and its listener hides the panel. That same release must not
  // carry through to the button underneath.
  input.QueueKey("return", false);
  Frame();
  EXPECT_EQ(resumeClicks, 1);
  EXPECT_EQ(underClicks, 0);
  // The panel is gone; the same key now reaches the button below, but only with a fresh press.
  input.QueueKey("return", true);
  Frame();
  input.QueueKey("return", false);
  Frame();
  EXPECT_EQ(underClicks, 1);
}

TEST_F(ControlsTest, AKeyHeldWhileACoverGoesAwayPressesNothingUnderIt) {
  auto* under = Widget<Button>("Next", {0, 0}, {200, 120});
  under->gameObject().AddComponent<KeyButtonBinding>()->keys = {"return"};
  int clicks = 0;
  under->onClick.AddListener([&] { ++clicks; });
  GameObject* cover = Panel("Cover", {0, 0}, {800, 600});
  auto& input = engine.Get<Input>();
  input.QueueKey("return", true);
  Frame();
  // What a key presses is settled at the moment it goes down. Uncovering the button while the key
  // is held does not start a press, so the later release has nothing to click.
  cover->SetActive(false);
  Frame();
  Frame();
  input.QueueKey("return", false);
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ACancelledFingerLetsGoOfWhatItHeldAndClicksNothing) {
  auto* button = Widget<Button>("Attack", {500, 0}, {200, 200});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  GameObject* stick = Panel("Stick", {-500, 0}, {300, 300});
  // The stick also listens for the end of a drag, so the test can tell whether a cancelled drag is
  // closed properly. OnDrag stays empty because the positions do not matter here.
  struct Drags : Component, PointerDownHandler, DragHandler, EndDragHandler, PointerUpHandler {
    bool down = false, ended = false;
    void OnPointerDown(PointerEventData&) override { down = true; }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override { ended = true; }
    void OnPointerUp(PointerEventData&) override { down = false; }
  };
  auto* drags = stick->AddComponent<Drags>();
  Down(1, At(-500, 0));
  Frame();
  // Far enough to turn the press into a drag, so that the cancel has a drag to end.
  Move(1, At(-420, 40));
  Frame();
  Down(2, At(500, 0));
  Frame();
  // Both fingers must really be holding something, or the checks after the cancel would pass
  // without proving anything.
  ASSERT_TRUE(drags->down);
  ASSERT_TRUE(button->isPressed());

  auto& input = engine.Get<Input>();
  // Cancelling tells controls that their pointer is gone, through the same pointer-up and
  // end-of-drag calls as a real release, but leaves out the click.
  input.QueueCancelPointers();
  Frame();
  EXPECT_FALSE(drags->down);
  EXPECT_TRUE(drags->ended);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(clicks, 0) << "a finger the system took is no tap";
  EXPECT_TRUE(input.pointersDown().empty());
  // The fingers' own releases, arriving later, change nothing more.
  Up(1, At(-420, 40));
  Up(2, At(500, 0));
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AKeyPressThatHidesItsOwnControlEndsCleanly) {
  // A dialogue that closes on the press of the key bound to it: hiding it lets go of the key's
  // pointer from inside the press (an address sanitizer run shows any use of the freed record).
  GameObject* dialogue = Panel("Dialogue", {0, 0}, {1600, 800});
  // The binding also works on an object without a Button: whatever handles pointer presses there
  // receives the key.
  dialogue->AddComponent<KeyButtonBinding>()->keys = {"space"};
  struct ClosesOnPress : Component, PointerDownHandler {
    int presses = 0;
    void OnPointerDown(PointerEventData&) override {
      ++presses;
      gameObject().SetActive(false);
    }
  };
  auto* closes = dialogue->AddComponent<ClosesOnPress>();
  auto& input = engine.Get<Input>();
  input.QueueKey("space", true);
  // The release is queued along with the press, so by the time it is handled the dialogue is
  // hidden and its pointer already gone.
  input.QueueKey("space", false);
  Frame();
  EXPECT_EQ(closes->presses, 1);
  EXPECT_FALSE(dialogue->activeSelf());
  EXPECT_EQ(engine.Get<EventSystem>().pointer(-1000), nullptr);
  dialogue->SetActive(true);
  // Showing the dialogue again is not a press in itself; the count reaches 2 only through this new
  // one.
  input.QueueKey("space", true);
  Frame();
  EXPECT_EQ(closes->presses, 2) << "it answers the key again once shown";
}

TEST_F(ControlsTest, EscapeIsTheBackButton) {
  auto& input = engine.Get<Input>();
  engine.Get<Application>().SetBackButtonHandler([] {});  // stay in the game
  input.QueueKey("Escape", true);
  Frame();
  EXPECT_TRUE(input.backButtonPressed());
  // No release is queued, so the key is still down here. The flag marks the frame in which the
  // press arrived, not how long the key is held.
  Frame();
  EXPECT_FALSE(input.backButtonPressed()) << "one press, one frame";
}

}  // namespace
}  // namespace engine::testing
