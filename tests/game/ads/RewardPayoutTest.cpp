// What each reward kind pays, through the facade's payout, as the game's own screens register it:
// the shop's video counters, the level's skin and retry, the level map's bonus level, the story's
// skip. (The home screen's currency is paid in HubVideoFlowTest, on the shipped home scene.)
#include <gtest/gtest.h>

#include "tests/engine/support/LogCapture.h"
#include "AdsFixture.h"
#include "engine/save/SaveStore.h"
#include "engine/save/SaveSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMiddleware.h"
#include "game/home/LevelSelect.h"
#include "game/home/ShopController.h"
#include "game/level/ButtonControl.h"
#include "game/story/Plot.h"
#include "game/story/Plots.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// Pays kinds straight through AdMiddleware::PayReward, with no advertisement shown, so that a
// failure points at the screen's handler and not at a network adapter. The helpers build only the
// objects a handler looks up.
class RewardPayoutTest : public AdsTest {
 protected:
  // The shop's unlock button group: child 1 is the video button, whose child 2 is its progress.
  ShopController* Shop(int selectedSkin) {
    // The order of creation is the point here, as children are found by position: "price" takes
    // index 0 so that "video" becomes child 1, and "icon" and "label" take 0 and 1 so that "count"
    // becomes child 2.
    engine::GameObject* shopObject = engine::GameObject::Create("Shop");
    engine::GameObject* group = engine::GameObject::Create("unlockBtn", shopObject);
    engine::GameObject::Create("price", group);
    engine::GameObject* video = engine::GameObject::Create("video", group);
    engine::GameObject::Create("icon", video);
    engine::GameObject::Create("label", video);
    progress = engine::GameObject::Create("count", video)->AddComponent<engine::Text>();
    // A known starting text lets a test see that a payout wrote nothing.
    progress->text = "(0/3)";
    auto* shop = shopObject->AddComponent<ShopController>();
    shop->unlockBtn = group;
    shop->selectingSkinNum = selectedSkin;
    return shop;
  }
  // A bonus button of the level map, which may ask for a `level` video.
  void LevelMap() {
    engine::GameObject* map = engine::GameObject::Create("Content");
    engine::GameObject::Create("12", map)->AddComponent<LevelSelect>();
  }
  // Only tests about level names need one: PayReward is static, and the facade in the scene
  // supplies levelName.
  AdMiddleware* Facade() { return engine::GameObject::Create("Facade")->AddComponent<AdMiddleware>(); }

  // The count text of the shop built last; each call to Shop points it at the new one, and it is
  // valid only as long as that shop lives.
  engine::Text* progress = nullptr;
};

TEST_F(RewardPayoutTest, ThreeVideosUnlockAnAdSkinAndTheFirstTwoShowTheCount) {
  struct Case {
    int skin;
    // A pointer to a member, so one loop body can check a different counter for each skin: skin 5
    // moves adNum1, 7 moves adNum2 and 11 moves adNum3.
    int ShopController::*counter;
  };
  for (Case c : {Case{5, &ShopController::adNum1}, Case{7, &ShopController::adNum2},
                 Case{11, &ShopController::adNum3}}) {
    SCOPED_TRACE("skin " + std::to_string(c.skin));
    ShopController* shop = Shop(c.skin);
    AdMiddleware::PayReward(AdType::shopSkin);
    EXPECT_EQ(progress->text, "(1/3)");
    AdMiddleware::PayReward(AdType::shopSkin);
    EXPECT_EQ(progress->text, "(2/3)");
    AdMiddleware::PayReward(AdType::shopSkin);
    // The third video takes the counter to 3 but leaves the text as the second wrote it.
    EXPECT_EQ(progress->text, "(2/3)") << "the unlocking video writes no count";
    EXPECT_EQ(shop->*c.counter, 3);
    // With the skin's own counter at 3, a sum of 3 leaves nothing for the other two.
    EXPECT_EQ(shop->adNum1 + shop->adNum2 + shop->adNum3, 3) << "only that skin's counter moves";
    engine::GameObject::Destroy(&shop->gameObject());
    // The frame lets the destruction finish, so the next pass starts with its own shop as the only
    // one.
    Frames(1);
  }
}

TEST_F(RewardPayoutTest, AShopVideoForAnyOtherSkinChangesNothingAndBrokenSceneDataStillCounts) {
  // Skin 3 is none of 5, 7 and 11, the skins that videos unlock, so no counter may move.
  ShopController* shop = Shop(3);
  AdMiddleware::PayReward(AdType::shopSkin);
  EXPECT_EQ(shop->adNum1 + shop->adNum2 + shop->adNum3, 0);
  EXPECT_EQ(progress->text, "(0/3)");

  shop->selectingSkinNum = 7;
  shop->unlockBtn = nullptr;  // broken scene data: the count still counts, nothing is written
  test_support::LogCapture log;
  AdMiddleware::PayReward(AdType::shopSkin);
  // The counter goes up before the missing text matters: the video the player watched is kept, and
  // the fault goes to the log.
  EXPECT_EQ(shop->adNum2, 1);
  EXPECT_TRUE(log.Contains("progress text")) << log.text();
}

TEST_F(RewardPayoutTest, ALevelSkinVideoGrantsTheBonusLevelsSkinThroughTheLevelsButtons) {
  // The bonus level has to be the active scene before its buttons are created, because the skin
  // granted belongs to that level.
  engine.scenes().LoadScene("12");
  Frames(1);
  engine::GameObject::Create("HUD")->AddComponent<ButtonControl>();
  Frames(1);
  AdMiddleware::PayReward(AdType::levelSkin);
  EXPECT_EQ(engine::Save().GetInt("skin1"), 1);
}

TEST_F(RewardPayoutTest, ALevelVideoOpensTheLevelOfTheLatestButton) {
  LevelMap();
  AdMiddleware* facade = Facade();
  facade->levelName = "12";
  // Overwrites the first name, as there is a single field for it; the payout reads it when it runs
  // and so opens 14, not 12.
  facade->levelName = "14";  // a second level button asked later
  AdMiddleware::PayReward(AdType::level);
  EXPECT_EQ(engine::Save().GetInt("nowLevel"), 14);
  EXPECT_EQ(Loaded(), Strings{"14"}) << "build index 14";
}

TEST_F(RewardPayoutTest, ALevelNameThatIsNoNumberOpensNothing) {
  LevelMap();
  // A saved level other than the default shows that a refused name leaves the save alone.
  engine::Save().SetInt("nowLevel", 3);
  test_support::LogCapture log;
  AdMiddleware::PayReward(AdType::level);  // no facade in the scene: no name either
  AdMiddleware* facade = Facade();
  // The whole name has to be a plain number. A parser that stopped at the first odd character
  // would accept two of these, reading 14 from "14 " and 1 from "1e1".
  for (const char* name : {"", "Level14", "14 ", "1e1"}) {
    facade->levelName = name;
    AdMiddleware::PayReward(AdType::level);
  }
  EXPECT_EQ(engine::Save().GetInt("nowLevel"), 3);
  EXPECT_TRUE(Loaded().empty());
  // Five warnings: one for the payout without a facade and one for each of the four names.
  EXPECT_EQ(log.Count("warning: ad reward: levelName"), 5) << log.text();
  EXPECT_EQ(log.Count("is not a level number; no level opens"), 5);
}

TEST_F(RewardPayoutTest, ARetryUnfreezesTheGameAndReloadsTheActiveScene) {
  engine::GameObject::Create("HUD")->AddComponent<ButtonControl>();
  engine::Time::SetTimeScale(0);
  AdMiddleware::PayReward(AdType::again);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // The reload is recorded as a load of the scene that was already active, which is "5" in this
  // fixture.
  EXPECT_EQ(Loaded(), Strings{"5"});
}

TEST_F(RewardPayoutTest, ASkipVideoSkipsTheActiveDialogueTheStoryNamed) {
  auto* story = engine::GameObject::Create("StoryPanel")->AddComponent<Plots>();
  auto dialogue = [](const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Inactive while it is put together, so that textFile is set before the component wakes up;
    // activating it afterwards starts the dialogue with its text in place.
    object->SetActive(false);
    object->AddComponent<Plot>()->textFile = "Texts/Plot03_en";
    object->SetActive(true);
    return object;
  };
  engine::GameObject* first = dialogue("Dialogue A");
  engine::GameObject* second = dialogue("Dialogue B");
  Frames(1);
  // The skip goes by this name, not by order or age, so the first dialogue has to stay open.
  story->btnName = "Dialogue B";
  AdMiddleware::PayReward(AdType::skip);
  EXPECT_FALSE(second->activeSelf()) << "skipped: the dialogue closes";
  EXPECT_TRUE(first->activeSelf());

  // Only an active dialogue is found: the closed one is not skipped twice.
  test_support::LogCapture log;
  AdMiddleware::PayReward(AdType::skip);
  // The second way to find nothing: a name no dialogue has, after the name of one that is closed.
  // Each gives one warning, two in all.
  story->btnName = "Dialogue C";
  AdMiddleware::PayReward(AdType::skip);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(log.Count("warning: ad reward: no active dialogue"), 2) << log.text();
}

// The screens of a scene that has gone pay nothing, whatever the kind.
TEST_F(RewardPayoutTest, AKindWhoseScreenIsNotInTheSceneIsADeveloperErrorAndPaysNothing) {
  engine::GameObject* level = engine::GameObject::Create("HUD");
  level->AddComponent<ButtonControl>();
  engine::GameObject* story = engine::GameObject::Create("StoryPanel");
  story->AddComponent<Plots>();
  ShopController* shop = Shop(7);
  // Destroying the owners is what ends their registrations; the frame after it completes the
  // destruction.
  for (engine::GameObject* gone : {level, story, &shop->gameObject()}) engine::GameObject::Destroy(gone);
  Frames(1);
  // A valid name is supplied so that only the lack of a live screen can keep the `level` video
  // from opening a level.
  Facade()->levelName = "14";
  // Serves as a probe: a retry handler that still ran would set the scale back to 1.
  engine::Time::SetTimeScale(0);
  test_support::LogCapture log;
  for (AdType kind : {AdType::shopSkin, AdType::levelSkin, AdType::coin, AdType::level, AdType::again, AdType::skip,
                      static_cast<AdType>(-1)})
    AdMiddleware::PayReward(kind);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Loaded().empty());
  EXPECT_EQ(engine::Save().GetInt("skin1"), 0);
  // Six named kinds and the value -1, which is no kind at all and is logged by its number, make
  // seven errors.
  EXPECT_EQ(log.Count("error: ad reward: no screen pays"), 7) << log.text();
  for (const char* named : {"shopSkin", "levelSkin", "coin", "level", "again", "skip", "-1"})
    EXPECT_TRUE(log.Contains(std::string("pays ") + named + " videos")) << named;
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game::testing
