/*
 * Checks when component callbacks fire and what the object calls do: destroying, cloning, finding,
 * reordering, reparenting and changing scene. Recorder components append "label.Callback" strings
 * to one shared journal, and tests compare that list, or its first or last entry, with the order
 * they expect. Objects come to life in two ways: a tree from GameObject::New stays silent until
 * the active scene adopts it, while GameObject::Create gives an object that is live at once. The
 * journal outlives each test, so the fixture empties it beforehand, and tests clear it again
 * midway to look at one phase alone.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace engine::testing {
namespace {

std::vector<std::string> journal;

class Recorder : public Component {
 public:
  std::string label = "r";
  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
  void Update() override { journal.push_back(label + ".Update"); }
  void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// The label is set only after AddComponent returns. On a detached or inactive object nothing has
// run by then, so Awake is recorded under the new label. On a live, active object the component
// has already woken and written "r.Awake" and "r.OnEnable", so tests that do this clear the
// journal before they compare names.
Recorder* AddRecorder(GameObject& go, std::string label) {
  auto* r = go.AddComponent<Recorder>();
  r->label = std::move(label);
  return r;
}

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override { journal.clear(); }
};

TEST_F(LifecycleTest, CallsArriveInOrderAcrossOneFrame) {
  auto tree = GameObject::New("a");
  AddRecorder(*tree, "a");
  engine.scenes().activeScene().Adopt(std::move(tree));
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  journal.clear();
  // A frame of 0.02 s is long enough for one fixed step. The default 1/60 s is shorter, and a
  // fresh engine's first such frame runs no FixedUpdate, as DestroyingAParentEndsItsChildren
  // shows.
  Frames(1, 0.02);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, TreeWakesParentBeforeChildrenAfterWholeTreeExists) {
  auto root = GameObject::New("root");
  AddRecorder(*root, "root");
  auto child = GameObject::New("child");
  AddRecorder(*child, "child");
  root->AttachChild(std::move(child), false);
  EXPECT_TRUE(journal.empty()) << "a detached tree gets no calls";
  engine.scenes().activeScene().Adopt(std::move(root));
  // Each object finishes both calls before the next one begins, so a parent's OnEnable finds its
  // children attached but not yet awake.
  EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
  GameObject* go = GameObject::Create("sleeper");
  // Switched off before the recorder is added, because adding it to an active live object would
  // wake it on the spot.
  go->SetActive(false);
  AddRecorder(*go, "s");
  Frames(2);
  EXPECT_TRUE(journal.empty());
  go->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  journal.clear();
  // Waking happened inside SetActive, but Start waits for a frame. Only the front entry is
  // checked, since that frame's updates follow it.
  Frames(1);
  EXPECT_EQ(journal.front(), "s.Start");
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabled) {
  auto tree = GameObject::New("a");
  Recorder* r = AddRecorder(*tree, "a");
  // Being disabled holds back OnEnable, Start and the updates. Awake still comes, because it
  // depends on the object being active and not on this flag.
  r->SetEnabled(false);
  engine.scenes().activeScene().Adopt(std::move(tree));
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
  journal.clear();
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(journal.front(), "a.OnEnable");
  EXPECT_EQ(journal[1], "a.Start");
}

TEST_F(LifecycleTest, ActiveStateFollowsTheHierarchy) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  AddRecorder(*child, "c");
  journal.clear();
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
  // The child's own flag is cleared while its parent is already off. Switching the parent on then
  // leaves the child inactive, since activeInHierarchy needs both flags, and only the child's own
  // SetActive(true) brings OnEnable.
  child->SetActive(false);
  parent->SetActive(true);
  EXPECT_FALSE(child->activeInHierarchy()) << "the child's own flag still holds it back";
  child->SetActive(true);
  EXPECT_EQ(journal.back(), "c.OnEnable");
  EXPECT_EQ(GameObject::Find("child"), child);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* go = GameObject::Create("doomed");
  Recorder* r = AddRecorder(*go, "d");
  Ref<GameObject> objectRef = go;
  Ref<Recorder> componentRef = r;
  // The object is only marked here: the next frame runs in full and then ends it. From then on go
  // and r dangle, so the later checks ask the Refs and Find and never follow the raw pointers.
  GameObject::Destroy(go);
  EXPECT_TRUE(objectRef) << "still there until the frame ends";
  journal.clear();
  Frames(1);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(journal.back(), "d.OnDestroy");
  EXPECT_EQ(GameObject::Find("doomed"), nullptr);
}

TEST_F(LifecycleTest, DestroyAfterADelayRunsOnScaledTime) {
  GameObject* go = GameObject::Create("later");
  Ref<GameObject> ref = go;
  GameObject::Destroy(go, 0.5f);
  Frames(20);  // 0.33 s
  EXPECT_TRUE(ref);
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_TRUE(ref) << "a paused game does not count down";
  Time::SetTimeScale(1);
  // With the 20 frames before the pause this makes 31/60 s, about 0.517 s of scaled time and just
  // past the 0.5 s delay. The 60 paused frames add nothing.
  Frames(11);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject* go = GameObject::Create("host");
  Recorder* r = AddRecorder(*go, "x");
  Ref<Recorder> ref = r;
  GameObject::Destroy(r);
  Frames(1);
  EXPECT_FALSE(ref);
  // The raw pointer go can still be followed here, because only the component was destroyed.
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(go));
}

TEST_F(LifecycleTest, DestroyingAParentEndsItsChildren) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  AddRecorder(*child, "c");
  Ref<GameObject> childRef = child;
  GameObject::Destroy(parent);
  GameObject::Destroy(child);  // destroying both in one frame is harmless
  journal.clear();
  Frames(1);
  EXPECT_FALSE(childRef);
  // A pending destroy does not stop the frame's Start and updates. The exact list also shows that
  // two requests, one through the parent and one direct, give the child a single OnDisable and
  // OnDestroy, in that order.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
}

// Holds one reference of each sort plus plain data, all named in Reflect. The clone test sets
// values that differ from the defaults here (count 7 against 3, weights filled against empty), so
// a field that was not copied would show.
class Holder : public Component {
 public:
  Ref<GameObject> target;
  Ref<Recorder> recorder;
  int count = 3;
  std::vector<float> weights;
  void Reflect(Reflector& r) override {
    r.Field("target", target);
    r.Field("recorder", recorder);
    r.Field("count", count);
    r.Field("weights", weights);
  }
};

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopy) {
  ComponentRegistry::instance().Register<Holder>("Holder");
  ComponentRegistry::instance().Register<Recorder>("Recorder");
  GameObject* outside = GameObject::Create("outside");
  GameObject* original = GameObject::Create("Enemy");
  original->tag = "Enemy";
  original->layer = 12;
  GameObject* part = GameObject::Create("part", original);
  Recorder* rec = AddRecorder(*part, "p");
  auto* h = original->AddComponent<Holder>();
  h->target = outside;
  // Unlike target, this points into the tree being cloned. The copy has to hold its own part's
  // Recorder, or work done through the copy would reach the original.
  h->recorder = rec;
  h->count = 7;
  h->weights = {1.5f, 2.5f};
  part->SetActive(false);

  GameObject* copy = GameObject::Instantiate(*original);
  EXPECT_EQ(copy->name, "Enemy(Clone)");
  EXPECT_EQ(copy->tag, "Enemy");
  EXPECT_EQ(copy->layer, 12);
  ASSERT_EQ(copy->childCount(), 1u);
  EXPECT_EQ(copy->child(0)->name, "part");
  EXPECT_FALSE(copy->child(0)->activeSelf());
  auto* hc = copy->GetComponent<Holder>();
  ASSERT_NE(hc, nullptr);
  EXPECT_EQ(hc->count, 7);
  EXPECT_EQ(hc->weights, (std::vector<float>{1.5f, 2.5f}));
  EXPECT_EQ(hc->target.get(), outside) << "a reference outside the tree is kept";
  EXPECT_EQ(hc->recorder.get(), copy->child(0)->GetComponent<Recorder>()) << "inner references follow the copy";
}

TEST_F(LifecycleTest, FindsByNamePathAndTag) {
  GameObject* hud = GameObject::Create("HUD");
  GameObject* time = GameObject::Create("Time", hud);
  // The tree is HUD > Time > time, with two names that differ only in case. Finding "time" must
  // skip its parent "Time", so the match is case-sensitive.
  GameObject* label = GameObject::Create("time", time);
  GameObject* e1 = GameObject::Create("e1");
  GameObject* e2 = GameObject::Create("e2");
  e1->tag = e2->tag = "Enemy";
  EXPECT_EQ(hud->FindChild("Time/time"), label);
  EXPECT_EQ(GameObject::Find("HUD/Time/time"), label);
  EXPECT_EQ(GameObject::Find("time"), label);
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), e1);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
  e2->SetActive(false);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u) << "inactive objects are not found";
  // Only the middle object is switched off. The label's own flag stays on, yet Find passes it over
  // because it is no longer active in the hierarchy.
  time->SetActive(false);
  EXPECT_EQ(GameObject::Find("HUD/Time/time"), nullptr);
  EXPECT_EQ(hud->FindChild("Time/time"), label) << "a child path finds inactive objects too";
}

TEST_F(LifecycleTest, SiblingOrderCanBeReadAndChanged) {
  GameObject* list = GameObject::Create("list");
  GameObject* a = GameObject::Create("a", list);
  GameObject* b = GameObject::Create("b", list);
  GameObject* c = GameObject::Create("c", list);
  // The order starts as a, b, c. This call makes it b, c, a; moving c to 0 gives c, b, a; and
  // index 99 gives b, a, c.
  a->SetAsLastSibling();
  EXPECT_EQ(list->child(0), b);
  EXPECT_EQ(list->child(2), a);
  EXPECT_EQ(a->siblingIndex(), 2);
  c->SetSiblingIndex(0);
  EXPECT_EQ(list->child(0), c);
  c->SetSiblingIndex(99);
  EXPECT_EQ(list->child(2), c) << "an index past the end moves to the end";
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  GameObject* a = GameObject::Create("a");
  a->transform().localPosition = {10, 0, 0};
  a->transform().localScale = glm::vec3(2.0f);
  GameObject* b = GameObject::Create("b");
  b->transform().localPosition = {12, 4, 0};
  b->SetParent(a);
  // The parent sits at x 10 with scale 2, so world x 12 becomes (12 - 10) / 2 = 1 locally, while
  // world y stays 4. Detaching turns the local position back into the world one, 12.
  EXPECT_NEAR(b->transform().localPosition.x, 1.0f, 1e-5);
  EXPECT_NEAR(b->transform().position().y, 4.0f, 1e-5);
  b->SetParent(nullptr);
  EXPECT_NEAR(b->transform().localPosition.x, 12.0f, 1e-5);
}

TEST_F(LifecycleTest, ReparentingThatKeepsTheLocalPoseKeepsItUnderEveryParent) {
  GameObject* a = GameObject::Create("a");
  a->transform().localPosition = {10, 0, 0};
  a->transform().localScale = glm::vec3(2.0f);
  GameObject* c = GameObject::Create("c");
  c->transform().localPosition = {0, 5, 0};
  GameObject* b = GameObject::Create("b", a);
  b->transform().localPosition = {1, 2, 0};
  b->transform().localScale = glm::vec3(3.0f);
  // The cast gives all three list entries one type, which the braced list needs to be deduced.
  // Passing false leaves the local values untouched, so they are compared exactly, while the world
  // position moves: x is 1 under c and 10 + 2 * 1 = 12 under a.
  for (GameObject* parent : {c, static_cast<GameObject*>(nullptr), a}) {
    b->SetParent(parent, false);
    EXPECT_EQ(b->parent(), parent);
    EXPECT_EQ(b->transform().localPosition, glm::vec3(1, 2, 0));
    EXPECT_EQ(b->transform().localScale, glm::vec3(3.0f));
  }
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesASceneChange) {
  class OneObjectScene : public SceneSource {
    std::unique_ptr<PreparedScene> Prepare(const std::string&, std::string&) override {
      struct Built : PreparedScene {
        void Build(Scene& s) override { s.Adopt(GameObject::New("fresh")); }
      };
      return std::make_unique<Built>();
    }
  };
  engine.scenes().SetBuildList({"Loading", "1"});
  engine.scenes().SetSource(std::make_shared<OneObjectScene>());
  GameObject* keeper = GameObject::Create("keeper");
  // This has to come before the frame that activates the new scene, since that frame ends whatever
  // still belongs to the old one, as it does plain.
  GameObject::DontDestroyOnLoad(keeper);
  Ref<GameObject> plain = GameObject::Create("plain");
  engine.scenes().LoadScene(1);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeScene().name(), "1");
  EXPECT_FALSE(plain);
  EXPECT_EQ(GameObject::Find("keeper"), keeper);
  EXPECT_NE(GameObject::Find("fresh"), nullptr);
}

// Moves its own object to the end of its siblings as it wakes, as a list row that was already
// finished does.
class SinksOnAwake : public Recorder {
 public:
  void Awake() override {
    Recorder::Awake();
    // The move happens while the parent is still going through its children to wake them, which is
    // the case the next test is about.
    gameObject().SetAsLastSibling();
  }
};

// When the sinker leaves index 0, b slides into its place. A walk by plain index would go on to 1,
// find c, miss b and then meet the sinker again. The exact journal demands one wake for each row,
// in the original order, both when a scene adopts the tree and when SetActive wakes it.
TEST_F(LifecycleTest, AChildThatMovesItselfLastWhenItWakesSkipsNoSibling) {
  for (bool wakeByActivation : {false, true}) {
    journal.clear();
    auto list = GameObject::New("list");
    for (const char* name : {"sinker", "b", "c"}) {
      auto row = GameObject::New(name);
      if (std::string(name) == "sinker") row->AddComponent<SinksOnAwake>()->label = name;
      else AddRecorder(*row, name);
      list->AttachChild(std::move(row), false);
    }
    // Switched off while still detached, so adoption makes no calls and the waking is left to
    // SetActive below.
    if (wakeByActivation) list->SetActive(false);
    GameObject* live = engine.scenes().activeScene().Adopt(std::move(list));
    if (wakeByActivation) live->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"sinker.Awake", "sinker.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                                 "c.OnEnable"}))
        << (wakeByActivation ? "woken by activation" : "woken by adoption");
    EXPECT_EQ(live->child(2)->name, "sinker");
  }
}

}  // namespace
}  // namespace engine::testing
