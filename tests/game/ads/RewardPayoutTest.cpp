/*
 * Checks what a finished video pays for each kind of reward. RewardPayout takes its screens as a
 * set of types, so most tests plug in small fakes, place them in the scene and count what Pay
 * calls on them; other sets stand for screens that are absent or half built. Where the result is a
 * save entry or a scene load, the tests go through AdMiddleware::PayReward instead. Destroying a
 * screen and running a frame gives the case of a reward that arrives in a scene without it.
 */
#include <gtest/gtest.h>

#include "../../engine/support/LogCapture.h"
#include "AdsFixture.h"
#include "engine/save/SaveStore.h"
#include "engine/save/SaveSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/RewardPayout.h"
#include "game/level/ButtonControl.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// Small stand-ins of the screens the payout calls, with the same static instances and members.
class FakeShop : public engine::Component {
 public:
  static inline engine::Ref<FakeShop> _shopController;
  int selectingSkinNum = 0;
  // Videos counted so far for skins 5, 7 and 11, in that order.
  int adNum1 = 0, adNum2 = 0, adNum3 = 0;
  engine::Ref<engine::GameObject> unlockBtn;
  std::vector<int> unlocked;
  void Awake() override { _shopController = this; }
  // Notes the skin selected at the moment of the call, so a test sees both how often and for which
  // skin the payout unlocked.
  void UnlockSkin() { unlocked.push_back(selectingSkinNum); }
};

class FakeButtonControl : public engine::Component {
 public:
  static inline engine::Ref<FakeButtonControl> buttonControl;
  int skinsGranted = 0;
  void Awake() override { buttonControl = this; }
  // Counts instead of granting, so a double payout would read 2 where a real grant might hide it.
  void GetAds() { ++skinsGranted; }
};

class FakeCanvasControl : public engine::Component {
 public:
  static inline engine::Ref<FakeCanvasControl> _canvasControl;
  int credits = 0;
  void Awake() override { _canvasControl = this; }
  void GetAddAds() { ++credits; }
};

class FakePlots : public engine::Component {
 public:
  static inline engine::Ref<FakePlots> _plots;
  // Names the object whose dialogue is to be skipped. The payout looks for an active object with
  // this name, which is why FakePlot needs no static instance.
  std::string btnName;
  void Awake() override { _plots = this; }
};

class FakePlot : public engine::Component {
 public:
  int skipped = 0;
  void SkipAds() { ++skipped; }
};

// The payout picks its screens by these alias names at compile time, so every set has to define
// the same five.
struct FakeCallers {
  using Shop = FakeShop;
  using LevelButtons = FakeButtonControl;
  using Home = FakeCanvasControl;
  using Story = FakePlots;
  using Dialogue = FakePlot;
};

// An absent screen is a normal state and pays nothing without a word, unlike a half-built one,
// which is reported.
struct NoCallers {
  using Shop = AbsentCaller;
  using LevelButtons = AbsentCaller;
  using Home = AbsentCaller;
  using Story = AbsentCaller;
  using Dialogue = AbsentCaller;
};

// A shop built only as far as the home screen needs it: no video counters, no UnlockSkin.
class HalfBuiltShop : public engine::Component {
 public:
  static inline engine::Ref<HalfBuiltShop> _shopController;
  engine::Ref<engine::GameObject> unlockBtn;
  // One of the three skins sold for videos, so a complete shop would have counted the video. The
  // missing members are what stops the payout.
  int selectingSkinNum = 7;
  void Awake() override { _shopController = this; }
};

// Replaces the shop alias and inherits the other four as absent.
struct HalfBuiltCallers : NoCallers {
  using Shop = HalfBuiltShop;
};

using Payout = RewardPayout<FakeCallers>;

class RewardPayoutTest : public AdsTest {
 protected:
  // The shop's unlock button group: child 1 is the video button, whose child 2 is its progress.
  FakeShop* Shop(int selectedSkin) {
    engine::GameObject* shopObject = engine::GameObject::Create("Shop");
    engine::GameObject* group = engine::GameObject::Create("unlockBtn", shopObject);
    // The payout reaches the text by child index, so the order of creation matters: price is 0 and
    // video is 1 in the group, then icon 0, label 1 and count 2 under video.
    engine::GameObject::Create("price", group);
    engine::GameObject* video = engine::GameObject::Create("video", group);
    engine::GameObject::Create("icon", video);
    engine::GameObject::Create("label", video);
    progress = engine::GameObject::Create("count", video)->AddComponent<engine::Text>();
    progress->text = "(0/3)";
    auto* shop = shopObject->AddComponent<FakeShop>();
    shop->unlockBtn = group;
    shop->selectingSkinNum = selectedSkin;
    return shop;
  }
  // Belongs to the shop built last and must not be read once that shop is destroyed.
  engine::Text* progress = nullptr;
};

TEST_F(RewardPayoutTest, ThreeVideosUnlockAnAdSkinAndTheFirstTwoShowTheCount) {
  struct Case {
    int skin;
    // Points at the counter this skin should move, so one loop body can check three different
    // fields.
    int FakeShop::*counter;
  };
  for (Case c : {Case{5, &FakeShop::adNum1}, Case{7, &FakeShop::adNum2}, Case{11, &FakeShop::adNum3}}) {
    SCOPED_TRACE("skin " + std::to_string(c.skin));
    FakeShop* shop = Shop(c.skin);
    Payout::Pay(AdType::shopSkin, "");
    EXPECT_EQ(progress->text, "(1/3)");
    Payout::Pay(AdType::shopSkin, "");
    EXPECT_EQ(progress->text, "(2/3)");
    EXPECT_TRUE(shop->unlocked.empty());
    Payout::Pay(AdType::shopSkin, "");
    EXPECT_EQ(shop->unlocked, std::vector<int>{c.skin});
    EXPECT_EQ(progress->text, "(2/3)") << "the unlocking video writes no count";
    EXPECT_EQ(shop->*c.counter, 3);
    // With this skin's counter at 3, a sum of 3 leaves 0 for the other two.
    EXPECT_EQ(shop->adNum1 + shop->adNum2 + shop->adNum3, 3) << "only that skin's counter moves";
    // The next case builds its own shop, so this one is removed and a frame is run to complete the
    // removal.
    engine::GameObject::Destroy(&shop->gameObject());
    Frames(1);
  }
}

TEST_F(RewardPayoutTest, AShopVideoForAnyOtherSkinOrWithoutTheShopChangesNothing) {
  // Skin 3 is not one of 5, 7 and 11, so the video moves no counter.
  FakeShop* shop = Shop(3);
  Payout::Pay(AdType::shopSkin, "");
  EXPECT_EQ(shop->adNum1 + shop->adNum2 + shop->adNum3, 0);
  EXPECT_EQ(progress->text, "(0/3)");
  EXPECT_TRUE(shop->unlocked.empty());

  shop->selectingSkinNum = 7;
  shop->unlockBtn = nullptr;  // broken scene data: the count still counts, nothing is written
  test_support::LogCapture log;
  Payout::Pay(AdType::shopSkin, "");
  EXPECT_EQ(shop->adNum2, 1);
  EXPECT_TRUE(log.Contains("progress text")) << log.text();

  engine::GameObject::Destroy(&shop->gameObject());
  Frames(1);
  // This call and the next have no expectation after them: returning normally is the check, once
  // with a destroyed shop and once with a set that never had one.
  Payout::Pay(AdType::shopSkin, "");  // no shop in this scene
  RewardPayout<NoCallers>::Pay(AdType::shopSkin, "");
}

TEST_F(RewardPayoutTest, AHalfBuiltScreenPaysNothingAndSaysSoOnce) {
  engine::GameObject::Create("Shop")->AddComponent<HalfBuiltShop>();
  test_support::LogCapture log;
  RewardPayout<HalfBuiltCallers>::Pay(AdType::shopSkin, "");
  RewardPayout<HalfBuiltCallers>::Pay(AdType::shopSkin, "");
  RewardPayout<HalfBuiltCallers>::Pay(AdType::coin, "");  // no home screen at all: quiet
  EXPECT_EQ(log.Count("warning: ad reward: shopSkin videos pay nothing until"), 1) << log.text();
  // Counts warnings of every kind, so it also shows that the coin video for an absent home screen
  // added none.
  EXPECT_EQ(log.Count("warning:"), 1) << log.text();
}

TEST_F(RewardPayoutTest, LevelSkinAndCurrencyVideosCallTheirScreenOnceEach) {
  auto* buttons = engine::GameObject::Create("HUD")->AddComponent<FakeButtonControl>();
  auto* home = engine::GameObject::Create("Canvas")->AddComponent<FakeCanvasControl>();
  Payout::Pay(AdType::levelSkin, "");
  EXPECT_EQ(buttons->skinsGranted, 1);
  // The other screen is present too, so a payout sent to the wrong one would show.
  EXPECT_EQ(home->credits, 0);
  Payout::Pay(AdType::coin, "");
  EXPECT_EQ(home->credits, 1);
  EXPECT_EQ(buttons->skinsGranted, 1);

  engine::GameObject::Destroy(&buttons->gameObject());
  engine::GameObject::Destroy(&home->gameObject());
  Frames(1);
  Payout::Pay(AdType::levelSkin, "");  // the screens of another scene: nothing to call
  Payout::Pay(AdType::coin, "");
  EXPECT_TRUE(Loaded().empty());
}

// The payout reaches the level result through the game's own class once it is built.
TEST_F(RewardPayoutTest, ALevelSkinVideoGrantsTheBonusLevelsSkinThroughTheLevelsButtons) {
  // The level is active before its buttons are created, and the frame after that lets them start.
  // For level 12 the grant ends as skin1 = 1 in the save.
  engine.scenes().LoadScene("12");
  Frames(1);
  engine::GameObject::Create("HUD")->AddComponent<ButtonControl>();
  Frames(1);
  AdMiddleware::PayReward(AdType::levelSkin);
  EXPECT_EQ(engine::Save().GetInt("skin1"), 1);
}

TEST_F(RewardPayoutTest, ALevelVideoOpensTheLevelOfTheLatestButton) {
  auto* facade = engine::GameObject::Create("Facade")->AddComponent<AdMiddleware>();
  // The name is kept in one field, so the later request overwrites the earlier one and the video
  // pays for 14, not 12.
  facade->levelName = "12";
  facade->levelName = "14";  // a second level button asked later
  AdMiddleware::PayReward(AdType::level);
  EXPECT_EQ(engine::Save().GetInt("nowLevel"), 14);
  EXPECT_EQ(Loaded(), Strings{"14"}) << "build index 14";
}

TEST_F(RewardPayoutTest, ALevelNameThatIsNoNumberOpensNothing) {
  auto* facade = engine::GameObject::Create("Facade")->AddComponent<AdMiddleware>();
  // A known value in the save shows that a rejected name leaves the stored level alone.
  engine::Save().SetInt("nowLevel", 3);
  test_support::LogCapture log;
  // The whole name has to be digits. A parser that stops at the first other character would take
  // "14 " as 14, and one that reads exponents would take "1e1" as 10.
  for (const char* name : {"", "Level14", "14 ", "1e1"}) {
    facade->levelName = name;
    AdMiddleware::PayReward(AdType::level);
  }
  EXPECT_EQ(engine::Save().GetInt("nowLevel"), 3);
  EXPECT_TRUE(Loaded().empty());
  EXPECT_EQ(log.Count("is not a level number"), 4);
}

TEST_F(RewardPayoutTest, ARetryUnfreezesTheGameAndReloadsTheActiveScene) {
  engine::Time::SetTimeScale(0);
  AdMiddleware::PayReward(AdType::again);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Loaded(), Strings{"5"});
}

TEST_F(RewardPayoutTest, ASkipVideoSkipsTheDialogueTheStoryNamed) {
  auto* story = engine::GameObject::Create("Plots")->AddComponent<FakePlots>();
  auto* first = engine::GameObject::Create("Plot01")->AddComponent<FakePlot>();
  auto* second = engine::GameObject::Create("Plot02")->AddComponent<FakePlot>();
  story->btnName = "Plot02";
  Payout::Pay(AdType::skip, "");
  EXPECT_EQ(second->skipped, 1);
  EXPECT_EQ(first->skipped, 0);

  second->gameObject().SetActive(false);  // only an active dialogue is found
  test_support::LogCapture log;
  Payout::Pay(AdType::skip, "");
  story->btnName = "Plot09";
  Payout::Pay(AdType::skip, "");
  EXPECT_EQ(second->skipped, 1);
  // One message for Plot02, which exists but is inactive, and one for Plot09, which does not
  // exist.
  EXPECT_EQ(log.Count("no active dialogue"), 2);
}

TEST_F(RewardPayoutTest, AnUnknownKindPaysNothing) {
  // Gives a wrongly chosen branch something to change: buttons that count, a frozen clock that a
  // retry would set to 1, and "14" as a level that could be opened.
  auto* buttons = engine::GameObject::Create("HUD")->AddComponent<FakeButtonControl>();
  engine::Time::SetTimeScale(0);
  Payout::Pay(static_cast<AdType>(9), "14");
  AdMiddleware::PayReward(static_cast<AdType>(-1));
  EXPECT_EQ(buttons->skinsGranted, 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Loaded().empty());
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game::testing
