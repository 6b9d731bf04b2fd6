/*
 * Drives an Animator frame by frame through a small JSON controller and checks the state it is in,
 * the pose it writes to the model's parts and the events it sends. A test usually sets a
 * parameter, runs one frame in which the transition is taken, then runs more frames and compares
 * the pose with a value worked out from the clip's keys. That switching frame adds no time to the
 * new state, so many frame counts here are one more than the time they stand for. Without a step
 * argument a frame lasts 1/60 s, so 30 frames are half a second.
 */
#include <cmath>

#include "AnimationTestFixture.h"

namespace engine::testing {
namespace {

// Absorbs the rounding that builds up when many small steps are added. Angles are compared with
// the looser 1e-2 degrees, because they also go through a quaternion and atan2.
constexpr double kTolerance = 1e-4;

// An enemy-like controller: walking bobs the body, attacking swings the arm a quarter turn a
// second, with events at the start, middle and end of each swing.
constexpr std::string_view kFighter = R"({
  "parameters": [{"name": "isPlayer", "type": "bool"}, {"name": "isDie", "type": "bool"},
                 {"name": "Hit", "type": "trigger"}],
  "clips": [
    {"name": "walk", "channels": [{"part": "Body", "property": "position",
      "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 1, 0]}, {"time": 1, "value": [0, 0, 0]}]}]},
    {"name": "attack", "channels": [{"part": "Arm", "property": "rotation",
      "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]}]}
  ],
  "states": [
    {"name": "walk", "clip": "walk", "loop": true},
    {"name": "attack", "clip": "attack", "loop": true, "events": [
      {"time": 0.8, "function": "EnemyAttackClose"}, {"time": 0, "function": "StartSwing"},
      {"time": 0.4, "function": "EnemyAttack"}]},
    {"name": "flinch"},
    {"name": "die"}
  ],
  "transitions": [
    {"from": "any", "to": "die", "conditions": [{"parameter": "isDie", "equals": true}]},
    {"from": "walk", "to": "attack", "duration": 0.2, "conditions": [{"parameter": "isPlayer", "equals": true}]},
    {"from": "attack", "to": "walk", "conditions": [{"parameter": "isPlayer", "equals": false}]},
    {"from": "walk", "to": "flinch", "conditions": [{"parameter": "Hit"}]},
    {"from": "flinch", "to": "walk", "exitTime": 1}
  ]
})";

// Where the part's rotation turns its forward axis, in degrees about Y.
float Yaw(const Transform& t) {
  // A turn of 90 degrees about Y takes (0, 0, 1) to (1, 0, 0), and atan2(1, 0) gives 90 back. The
  // result lies between -180 and 180 and describes the rotation fully only while the part turns
  // about Y alone, as the arm does in these clips.
  glm::vec3 forward = t.localRotation * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// Gives each test a fresh model running kFighter, which begins in walk, the first state listed.
// The SwingLog sits on the same object as the animator, where the events look for their listeners.
class AnimatorTest : public AnimationTest {
 protected:
  GameObject* model = nullptr;
  Animator* animator = nullptr;
  // Each entry of its calls pairs the event's function name with the time it arrived, so tests can
  // check order as well as timing.
  SwingLog* swings = nullptr;
  void SetUp() override {
    AnimationTest::SetUp();
    model = Model();
    animator = Animate(model, kFighter);
    swings = model->AddComponent<SwingLog>();
  }
};

TEST_F(AnimatorTest, BoolsChooseTheStateAndItsClipMovesTheParts) {
  // Body rises from 0 to 1 over the first half second, so 0.3 s gives 0.3 / 0.5 = 0.6.
  Frames(15, 0.02);  // 0.3 s of walking
  EXPECT_TRUE(animator->IsInState("walk"));
  EXPECT_NEAR(Part(model, "Body").localPosition.y, 0.6, kTolerance);
  EXPECT_EQ(Part(model, "Arm").localPosition, glm::vec3(1, 0, 0)) << "properties no clip moves are left alone";

  animator->SetBool("isPlayer", true);
  Frames(1, 0.02);
  EXPECT_TRUE(animator->IsInState("attack")) << "the switch happens in the frame the bool changed";
  // The frame that takes the transition leaves the new state at 0. The 25 frames that follow are
  // therefore exactly 0.5 s of swing, or 45 of its 90 degrees.
  EXPECT_EQ(animator->stateTime(), 0.0);
  Frames(25, 0.02);
  EXPECT_NEAR(Yaw(Part(model, "Arm")), 45.0f, 1e-2);

  animator->SetBool("isPlayer", false);
  Frames(1, 0.02);
  EXPECT_TRUE(animator->IsInState("walk"));
  // Walk has no channel for Arm, so the 0 comes from the rest pose that is put back for parts the
  // current state does not move. Otherwise the arm would stay at the angle where the swing was cut
  // off.
  EXPECT_NEAR(Yaw(Part(model, "Arm")), 0.0f, 1e-2) << "the arm is back at rest: walking does not move it";
}

// The fade starts from the pose frozen at the switch, not from a walk that keeps running. Body is
// at 0.6 and the fade lasts 0.2 s, so after one 0.05 s frame a quarter is gone: 0.6 × 0.75 = 0.45.
// A walk still playing would have lifted it to 0.7 by then and given a different blend.
TEST_F(AnimatorTest, ACrossFadeBlendsFromThePoseAtTheSwitch) {
  Frames(6, 0.05);  // walking, body at 0.6
  animator->SetBool("isPlayer", true);
  struct Row {
    int frames;   // of 0.05 s after the switch
    float bodyY;  // fading from 0.6 to the attack's rest pose, 0
    bool fading;
  };
  int done = 0;
  // Takes the transition. Row 0 then still expects 0.6, which shows that neither the walk nor the
  // fade advances in this frame.
  Frames(1, 0.05);
  for (Row row : {Row{0, 0.6f, true}, Row{1, 0.45f, true}, Row{2, 0.3f, true}, Row{4, 0.0f, false}}) {
    // Rows count frames from the switch, so each pass runs just the difference from the row
    // before: 0, 1, 1 and then 2 frames.
    Frames(row.frames - done, 0.05);
    done = row.frames;
    EXPECT_NEAR(Part(model, "Body").localPosition.y, row.bodyY, kTolerance) << row.frames << " frames in";
    EXPECT_EQ(animator->isInTransition(), row.fading) << row.frames << " frames in";
  }
}

// A trigger is a flag, not a counter: setting it twice leaves one use, and the transition that
// takes it clears it. ResetTrigger clears it unused.
TEST_F(AnimatorTest, ATriggerIsTakenOnceAndStaysSetUntilATransitionUsesIt) {
  animator->SetTrigger("Hit");
  animator->SetTrigger("Hit");
  Frames(1);
  EXPECT_TRUE(animator->IsInState("flinch"));
  // exitTime counts plays of the state, not seconds. Flinch has no clip to wait for, so it counts
  // as played after a single 1/60 s step.
  Frames(1);
  EXPECT_TRUE(animator->IsInState("walk")) << "flinch has no clip: it has played through after one step";
  Frames(3);
  EXPECT_TRUE(animator->IsInState("walk")) << "setting it twice still takes it once";

  animator->SetTrigger("Hit");
  animator->ResetTrigger("Hit");
  Frames(3);
  EXPECT_TRUE(animator->IsInState("walk"));

  animator->SetBool("isPlayer", true);
  Frames(1);
  animator->SetTrigger("Hit");  // nothing in attack uses it
  Frames(5);
  EXPECT_TRUE(animator->IsInState("attack"));
  animator->SetBool("isPlayer", false);
  // At most one transition is taken in a frame: the first goes from attack to walk, the second
  // from walk to flinch with the trigger still set. If both happened in the first frame, the
  // second would already have left flinch again.
  Frames(2);
  EXPECT_TRUE(animator->IsInState("flinch")) << "the trigger waited for a state that uses it";
}

// isDie stays true, so the transition's condition holds in every later frame as well. If it were
// taken again each time, stateTime would stay at 0 instead of reaching 30 / 60 = 0.5.
TEST_F(AnimatorTest, ATransitionFromAnyStateDoesNotRestartItsTarget) {
  animator->SetBool("isDie", true);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("die"));
  Frames(30);
  EXPECT_TRUE(animator->IsInState("die"));
  EXPECT_NEAR(animator->stateTime(), 0.5, kTolerance);
}

// Events at 0, 0.4 and 0.8 of a one-second looping swing, driven with frames of several
// lengths: each fires once a pass, in order, in the frame that reaches its time.
class AnimatorEventTimes : public AnimatorTest, public ::testing::WithParamInterface<double> {};

// The expected calls are worked out from the time the state really played, because the run need
// not end on 2.9 exactly when the frame length does not divide it. The controller lists its events
// out of order (0.8, 0, 0.4), so the comparison by index also shows that they fire by time.
TEST_P(AnimatorEventTimes, FireOncePerPassInTheFrameThatReachesThem) {
  const double frame = GetParam();
  animator->SetBool("isPlayer", true);
  Frames(1, frame);
  ASSERT_TRUE(animator->IsInState("attack"));
  // Read after the switching frame, when stateTime is 0. An event's due moment on the game clock
  // is therefore this value plus its offset in the swing.
  const double entered = Time::time();
  engine.RunFor(2.9, frame);
  // Keeps growing over loops instead of wrapping, so its whole part is the number of finished
  // passes.
  const double played = animator->stateTime();

  struct Expected {
    double at;
    const char* name;
  };
  std::vector<Expected> expected;
  // Lists what is due up to the played time. For 2.9 s that is passes 0, 1 and 2 with three events
  // each, nine in all, the last at 2.8. A pass that has only begun adds just the events it has
  // reached.
  for (int pass = 0; pass <= int(played); ++pass)
    for (auto [offset, name] : {std::pair{0.0, "StartSwing"}, {0.4, "EnemyAttack"}, {0.8, "EnemyAttackClose"}})
      if (pass + offset <= played) expected.push_back({pass + offset, name});

  ASSERT_EQ(swings->calls.size(), expected.size()) << "played " << played << " s";
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(swings->calls[i].first, expected[i].name) << "call " << i;
    // An event may come up to one frame late but not early. With frames of 0.25 s, the event at
    // 0.4 arrives in the frame that ends at 0.5, which is 0.1 late.
    double late = (swings->calls[i].second - entered) - expected[i].at;
    EXPECT_GE(late, -kTolerance) << expected[i].name << " at " << expected[i].at;
    EXPECT_LT(late, frame + kTolerance) << expected[i].name << " at " << expected[i].at;
  }
}

// The longest step matters most: at 0.25 s the frame from 0.75 to 1.0 holds both the 0.8 event and
// the next pass's event at 0, so one frame must fire two in the right order.
INSTANTIATE_TEST_SUITE_P(Animator, AnimatorEventTimes, ::testing::Values(1.0 / 60.0, 0.1, 0.25));

// The controller is replaced by one whose single state lacks "loop". After 180 frames, or 3 s, the
// pose stays at the last key and the event has not come again, yet normalizedTime goes on to 3.0.
// Code that waits for a clip to end must therefore compare with 1 or more, not with exactly 1.
TEST_F(AnimatorTest, AClipThatDoesNotLoopFiresItsEventsOnceAndHoldsItsLastPose) {
  animator->SetController(Controller(R"({
    "clips": [{"name": "attack", "channels": [{"part": "Arm", "property": "rotation",
      "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]}]}],
    "states": [{"name": "attack", "clip": "attack", "events": [{"time": 0.4, "function": "EnemyAttack"}]}]
  })"));
  Frames(180);
  EXPECT_EQ(swings->names(), std::vector<std::string>{"EnemyAttack"});
  EXPECT_NEAR(Yaw(Part(model, "Arm")), 90.0f, 1e-2);
  EXPECT_NEAR(animator->normalizedTime(), 3.0, 1e-3);
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsEverything) {
  animator->SetBool("isPlayer", true);
  // One frame to switch and twelve of 0.02 s give 0.24 s. StartSwing has fired by then and
  // EnemyAttack at 0.4 is still to come.
  Frames(13, 0.02);  // 0.24 s into the swing
  float yaw = Yaw(Part(model, "Arm"));
  size_t calls = swings->calls.size();
  Time::SetTimeScale(0);
  animator->SetBool("isPlayer", false);
  // The condition for going back to walk is already true, but no transition is taken while no game
  // time passes. The angle is compared exactly because a held pose must not drift at all.
  Frames(120);
  EXPECT_TRUE(animator->IsInState("attack"));
  EXPECT_NEAR(animator->stateTime(), 0.24, kTolerance);
  EXPECT_EQ(Yaw(Part(model, "Arm")), yaw);
  EXPECT_EQ(swings->calls.size(), calls);
  Time::SetTimeScale(1);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("walk")) << "what was set meanwhile applies when time runs";
}

// Covers an unknown name and both type mix-ups, a trigger call on a bool and a bool call on a
// trigger. Had either mix-up taken effect, the state would have left walk or GetBool would return
// true.
TEST_F(AnimatorTest, UnknownNamesAndWrongTypesWarnOnceAndDoNothing) {
  animator->SetBool("isRun", true);
  animator->SetBool("isRun", true);
  EXPECT_FALSE(animator->GetBool("isRun"));
  animator->SetTrigger("isPlayer");
  animator->SetTrigger("isPlayer");
  animator->SetBool("Hit", true);
  Frames(2);
  EXPECT_TRUE(animator->IsInState("walk"));
  EXPECT_FALSE(animator->GetBool("isPlayer"));
  // Three calls used this name, two sets and one get, and they share one warning.
  EXPECT_EQ(Occurrences("'isRun'"), 1u) << logged;
  EXPECT_EQ(Occurrences("'isPlayer'"), 1u) << logged;
  EXPECT_EQ(Occurrences("'Hit'"), 1u) << logged;
  EXPECT_NE(logged.find("'model'"), std::string::npos) << "warnings name the object";
}

// Answers EnemyAttack too; a second listener and a disabled one show who is called.
class OtherListener : public Component {
 public:
  int calls = 0;
  // Offering an operation under the event's function name is what makes a component a listener.
  // Nothing has to be registered with the animator.
  void Reflect(Reflector& r) override { r.Operation("EnemyAttack", [this] { ++calls; }); }
};

TEST_F(AnimatorTest, EventsCallEveryEnabledComponentThatOffersTheOperation) {
  auto* other = model->AddComponent<OtherListener>();
  auto* off = model->AddComponent<OtherListener>();
  off->SetEnabled(false);
  animator->SetBool("isPlayer", true);
  // One frame to switch leaves 29 / 60 = 0.483 s of swing, past the event at 0.4 and short of the
  // one at 0.8, so each enabled listener hears EnemyAttack once.
  Frames(30);
  EXPECT_EQ(swings->names(), (std::vector<std::string>{"StartSwing", "EnemyAttack"}));
  EXPECT_EQ(other->calls, 1);
  EXPECT_EQ(off->calls, 0);
}

TEST_F(AnimatorTest, AnEventNoComponentAnswersWarnsOnce) {
  GameObject::Destroy(swings);
  animator->SetBool("isPlayer", true);
  // 149 frames of swing are about 2.48 s, so EnemyAttack comes due at 0.4, 1.4 and 2.4. Three
  // unanswered events make one warning.
  Frames(150);
  EXPECT_EQ(Occurrences("'EnemyAttack'"), 1u) << logged;
}

// Turns its object off when the swing ends.
class Deactivator : public Component {
 public:
  void Reflect(Reflector& r) override { r.Operation("EnemyAttackClose", [this] { gameObject().SetActive(false); }); }
};

// Listeners may switch off the very object whose events are being sent. The animator must notice
// this between two events of one step: the StartSwing due at 1.0 is dropped although the same
// frame reaches it.
TEST_F(AnimatorTest, AnEventThatSwitchesTheObjectOffEndsTheStep) {
  model->AddComponent<Deactivator>();
  animator->SetBool("isPlayer", true);
  Frames(1, 0.25);
  Frames(4, 0.25);  // the last frame covers the end of the swing at 0.8 and the next start at 1.0
  EXPECT_EQ(swings->names(), (std::vector<std::string>{"StartSwing", "EnemyAttack", "EnemyAttackClose"}));
  // Being switched off also takes the animator out of the system's count.
  EXPECT_EQ(engine.Get<AnimationSystem>().animatorCount(), 0u);
}

// The animator sits on the parent here, so it outlives the model whose parts it moves. Losing
// those parts makes it look them up again by name, while its state and time carry on.
TEST_F(AnimatorTest, ANewModelUnderTheAnimatorsObjectIsFoundWhenTheOldOneGoes) {
  GameObject* hero = GameObject::Create("hero");
  GameObject* oldModel = Model("skin0", hero);
  Animator* heroAnimator = Animate(hero, kFighter);
  Frames(15, 0.02);
  Ref<GameObject> oldBody = oldModel->FindChild("Body");
  // Copied before the model is destroyed, since oldBody reads as empty afterwards.
  float oldY = oldBody->transform().localPosition.y;

  GameObject::Destroy(oldModel);
  GameObject* newModel = Model("skin1", hero);
  Frames(12, 0.02);
  EXPECT_FALSE(oldBody) << "the old model is gone";
  EXPECT_NEAR(oldY, 0.6, kTolerance);
  // The walk did not start over: 27 frames of 0.02 s are 0.54 s, 0.04 s past the top, so Body has
  // come down to 1 - 0.04 / 0.5 = 0.92.
  EXPECT_NEAR(Part(newModel, "Body").localPosition.y, 0.92, kTolerance) << "the walk plays on the new body";
  EXPECT_TRUE(heroAnimator->IsInState("walk"));
}

// The animator starts with no parts below it. Unlike after a lost model, nothing prompts a new
// lookup, so whoever adds a model later has to call Rebind. The state runs on meanwhile, and the
// arm joins the swing where it has got to.
TEST_F(AnimatorTest, AModelThatArrivesLaterIsFoundByRebind) {
  GameObject* hero = GameObject::Create("hero");
  Animate(hero, kFighter)->SetBool("isPlayer", true);
  Frames(2);
  GameObject* skin = Model("skin", hero);
  Frames(10, 0.02);
  EXPECT_EQ(Part(skin, "Arm").localRotation, glm::quat(1, 0, 0, 0)) << "nothing was lost, so nothing is looked up";
  hero->GetComponent<Animator>()->Rebind();
  Frames(1, 0.02);
  // The swing began in the second frame and has run 1/60 s + 11 × 0.02 s, at 90° a second.
  EXPECT_NEAR(Yaw(Part(skin, "Arm")), 90.0f * (1.0f / 60 + 0.22f), 1e-2);
}

// Here the animator belongs to the model and goes away with it. Code that keeps a Ref must fetch
// the new animator after a swap, and the new one starts again with its own parameters and state.
TEST_F(AnimatorTest, AfterAModelSwapTheOldAnimatorReadsEmptyAndTheNewOneDrives) {
  GameObject* hero = GameObject::Create("hero");
  GameObject* oldModel = Model("skin0", hero);
  Ref<Animator> driven = Animate(oldModel, kFighter);
  Frames(2);

  GameObject::Destroy(oldModel);
  GameObject* newModel = Model("skin1", hero);
  Animate(newModel, kFighter);
  Frames(1);
  EXPECT_FALSE(driven) << "a reference to the old model's animator reads as empty";
  // The old skin has left the hero's children by now, so child 0 is the new one.
  driven = hero->child(0)->GetComponent<Animator>();
  ASSERT_TRUE(driven);
  driven->SetBool("isPlayer", true);
  Frames(26, 0.02);  // the switch, then half a swing
  EXPECT_NEAR(Yaw(Part(newModel, "Arm")), 45.0f, 1e-2);
  EXPECT_EQ(engine.Get<AnimationSystem>().animatorCount(), 2u) << "the fighter model and the new skin";
}

// A missing part loses just its own channel, and a state whose clip is missing can still be
// entered. Body's scale goes from 1 to 3 in a second, so it is 2 after 30 frames. The 330 frames
// in all are 5.5 plays of the one-second walk, past the exitTime of 5.
TEST_F(AnimatorTest, MissingPartsAndClipsWarnOnceAndTheRestStillPlays) {
  GameObject* lonely = GameObject::Create("lonely");
  GameObject::Create("Body", lonely);
  Animator* partial = Animate(lonely, R"({
    "clips": [{"name": "walk", "channels": [
      {"part": "Body", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [3, 3, 3]}]},
      {"part": "Tail", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 2]}]}]}],
    "states": [{"name": "walk", "clip": "walk", "loop": true}, {"name": "win", "clip": "dance"}],
    "transitions": [{"from": "walk", "to": "win", "exitTime": 5}]
  })");
  Frames(30);
  EXPECT_NEAR(lonely->FindChild("Body")->transform().localScale.x, 2.0f, 1e-3);
  Frames(300);
  EXPECT_TRUE(partial->IsInState("win"));
  EXPECT_EQ(Occurrences("'Tail'"), 1u) << logged;
  EXPECT_EQ(Occurrences("'dance'"), 1u) << logged;
}

}  // namespace
}  // namespace engine::testing
