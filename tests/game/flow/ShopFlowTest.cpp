// The skin shop as a player meets it: a tap on the market stall opens it, skin buttons preview
// and wear skins, the price face buys them, progress unlocks the rest, and the worn skin is the
// one the hub's hero and the next level's hero wear.
#include <string>

#include "FlowTest.h"
#include "HubShopFingers.h"
#include "game/core/DataManager.h"
#include "game/home/CanvasControl.h"
#include "game/home/ShopController.h"

namespace game::testing {
namespace {

// The shop is driven by taps in a launched hub, then judged by its saved state and by what the
// scene shows. Where a test needs a starting state, it writes the save before LaunchIntoTheHub.
// Faces() names the face shown for the selected skin by a letter: W for worn, P for a price, C for
// a condition, and V for videos in the video tests.
class ShopFlowTest : public HubShopFingers<FlowTest> {};

TEST_F(ShopFlowTest, TheFirstVisitWearsTheFirstSkinAndLocksTheRest) {
  LaunchIntoTheHub();
  OpenShop();
  EXPECT_EQ(State(0), DataManager::kSkinWorn);
  EXPECT_TRUE(Marked(0));
  EXPECT_FALSE(Locked(0));
  // Skin 0 is the one worn, so the loop covers 1 to 11. A locked skin has no saved key at all
  // here, so opening the shop must not write the locked state out.
  for (int skin = 1; skin < 12; ++skin) {
    EXPECT_TRUE(Locked(skin)) << skin;
    EXPECT_FALSE(Marked(skin)) << skin;
    EXPECT_FALSE(save().HasKey(keys::Skin(skin))) << skin;
  }
  EXPECT_EQ(Faces(), "W");
  EXPECT_EQ(PreviewModel(), "Models/Cactus/0");
  EXPECT_FALSE(Shown("Canvas/heart")) << "the heart counter waits while the shop is open";
  EXPECT_TRUE(Shown("Canvas/fertilizer"));
}

TEST_F(ShopFlowTest, BuyingSkinFourWearsItInTheHubAndInTheNextLevel) {
  // More than the price of 1000, so a correct purchase leaves 500 and can be told apart from one
  // that empties the purse.
  save().SetInt(keys::kFertilizer, 1500);
  LaunchIntoTheHub();
  OpenShop();
  // The first tap only selects: the price face and the preview change, and nothing is spent until
  // the price itself is tapped.
  TapSkin(4);
  EXPECT_EQ(Faces(), "P");
  EXPECT_EQ(TextAt(std::string(kUnlock) + "/Price/Text"), "1000");
  EXPECT_EQ(PriceColour(), kCream);
  EXPECT_TRUE(PriceButton()->interactable);
  EXPECT_EQ(PreviewModel(), "Models/Cactus/4") << "a locked skin is previewed";
  EXPECT_EQ(ChildModel("Hub/MainCactus"), "Models/Cactus/0") << "the hub's hero changes only when the shop closes";

  // One tap buys and wears. Skin 0 drops from worn to owned, so two skins are never worn together,
  // and 1500 - 1000 = 500 has to appear both in the save and on the counter.
  TapFace("Price");
  EXPECT_EQ(State(4), DataManager::kSkinWorn);
  EXPECT_EQ(State(0), DataManager::kSkinOwned);
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 500);
  EXPECT_EQ(TextAt("Canvas/fertilizer/Text"), "500");
  EXPECT_EQ(Faces(), "W");
  EXPECT_FALSE(Locked(4));
  EXPECT_EQ(PreviewModel(), "Models/Cactus/4");

  CloseShop();
  EXPECT_EQ(ChildModel("Hub/MainCactus"), "Models/Cactus/4");
  EXPECT_TRUE(Shown("Canvas/heart"));
  // `distance` is a position here, not a length: the camera must be back within 0.01 of it.
  EXPECT_NEAR(glm::distance(camera().position(), CanvasControl::_canvasControl->distance), 0.0f, 0.01f)
      << "the camera is home again";

  TapAt(CentreOf("Canvas/MainPanel/downPanel/StartGame"));
  ASSERT_TRUE(WaitForScene("1"));
  engine::GameObject* hero = At("Level/Objects/Hero");
  ASSERT_TRUE(hero);
  // The model hangs on a child of the hero, so its direct children are searched and one match is
  // enough, whatever other meshes sit beside it.
  bool wearsFour = false;
  for (size_t i = 0; i < hero->childCount(); ++i)
    if (auto* mesh = hero->child(i)->GetComponent<engine::MeshRenderer>()) wearsFour |= mesh->model == "Models/Cactus/4";
  EXPECT_TRUE(wearsFour) << "the level's hero is Cactus/4";
}

TEST_F(ShopFlowTest, TappingAnOwnedSkinWearsItAndTappingTheWornSkinChangesNothing) {
  // Seeding the skin as owned bypasses its own condition, level 24, so the tap below meets a skin
  // that needs no unlocking.
  save().SetInt(keys::Skin(3), DataManager::kSkinOwned);
  LaunchIntoTheHub();
  OpenShop();
  EXPECT_FALSE(Locked(3));

  TapSkin(3);
  EXPECT_EQ(State(3), DataManager::kSkinWorn);
  EXPECT_EQ(State(0), DataManager::kSkinOwned);
  EXPECT_EQ(Faces(), "W");
  EXPECT_TRUE(Marked(3));
  EXPECT_FALSE(Marked(0));
  EXPECT_EQ(PreviewModel(), "Models/Cactus/3");

  TapSkin(6);  // a locked skin is previewed, then the worn one again
  EXPECT_EQ(PreviewModel(), "Models/Cactus/6");
  // Skin 3 is already worn, so this tap may only bring the preview back from 6 to 3. It must not
  // demote 3 to owned, nor leave 6 anything but locked.
  TapSkin(3);
  EXPECT_EQ(State(3), DataManager::kSkinWorn);
  EXPECT_EQ(State(0), DataManager::kSkinOwned);
  EXPECT_EQ(State(6), DataManager::kSkinLocked);
  EXPECT_EQ(Faces(), "W");
  EXPECT_EQ(PreviewModel(), "Models/Cactus/3");
  // Skins 3, 6 and 3 again have been previewed by now; a model left behind by an earlier tap would
  // make this more than one.
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("ShopCactus").size(), 1u) << "one preview at a time";
}

// A skin won by progress shows its condition until its level is won; then a tap wears it at once.
struct Condition {
  const char* language;
  // The hub scene to launch, which has to go with the language: "HomeOne" for en, "HomeOne 1" for
  // zh.
  const char* home;
  int skin;
  const char* text;
};

// TEST_P needs a fixture with the parameter interface. Deriving from ShopFlowTest brings its
// helpers along without running its tests again for each condition.
class ShopConditionFlowTest : public ShopFlowTest, public ::testing::WithParamInterface<Condition> {};

TEST_P(ShopConditionFlowTest, AProgressSkinShowsItsConditionInTheHubsLanguage) {
  const Condition& c = GetParam();
  SetLanguage(c.language);
  LaunchIntoTheHub(c.home);
  OpenShop();
  TapSkin(c.skin);
  EXPECT_EQ(Faces(), "C");
  EXPECT_EQ(TextAt(std::string(kUnlock) + "/Condition/Text"), c.text);
  // Reading the condition must not unlock the skin.
  EXPECT_EQ(State(c.skin), DataManager::kSkinLocked);
  EXPECT_EQ(PreviewModel(), "Models/Cactus/" + std::to_string(c.skin));
}

INSTANTIATE_TEST_SUITE_P(Skins, ShopConditionFlowTest,
                         ::testing::Values(Condition{"en", "HomeOne", 1, "Reach Level 12"},
                                           Condition{"en", "HomeOne", 3, "Reach Level 24"},
                                           Condition{"en", "HomeOne", 9, "Reach Level 36"},
                                           Condition{"en", "HomeOne", 10, "Complete Achievement"},
                                           Condition{"zh", "HomeOne 1", 1, "达到12关"},
                                           Condition{"zh", "HomeOne 1", 3, "达到24关"},
                                           Condition{"zh", "HomeOne 1", 9, "达到36关"},
                                           Condition{"zh", "HomeOne 1", 10, "完成成就任务"}),
                         [](const ::testing::TestParamInfo<Condition>& info) {
                           // Test names must be unique and free of spaces. The skin number alone
                           // would repeat across the languages, and the scene name "HomeOne 1"
                           // holds a space; this gives names such as zhSkin10.
                           return std::string(info.param.language) + "Skin" + std::to_string(info.param.skin);
                         });

TEST_F(ShopFlowTest, AfterLevelThirtySixSkinsNineAndTenAreWornAtTheirFirstTap) {
  // One star on level 36 is enough to meet the conditions of both skins; no other level is marked
  // as won.
  save().SetInt(keys::LevelStars(36), 1);
  LaunchIntoTheHub();
  OpenShop();
  TapSkin(9);
  EXPECT_EQ(State(9), DataManager::kSkinWorn);
  EXPECT_EQ(State(0), DataManager::kSkinOwned);
  EXPECT_EQ(Faces(), "W");
  EXPECT_FALSE(Locked(9));

  // The worn state moves on from 9, which stays owned rather than locking again.
  TapSkin(10);
  EXPECT_EQ(State(10), DataManager::kSkinWorn);
  EXPECT_EQ(State(9), DataManager::kSkinOwned);
  EXPECT_EQ(Faces(), "W");
  EXPECT_FALSE(Locked(10));
  EXPECT_EQ(DataManager::dataManager->usingSkinNum, 10);
}

TEST_F(ShopFlowTest, TheAchievementRewardOwnsSkinTenAndTheListShowsItAtOnce) {
  LaunchIntoTheHub();
  OpenShop();
  // Without this the unlocked check after the reward would prove nothing.
  ASSERT_TRUE(Locked(10));
  // The reward is given while the shop is open, so the list has to refresh without being reopened.
  // It makes the skin owned, not worn; wearing it still takes a tap.
  CanvasControl::_canvasControl->Get();
  EXPECT_EQ(State(10), DataManager::kSkinOwned);
  EXPECT_FALSE(Locked(10));
  TapSkin(10);
  EXPECT_EQ(State(10), DataManager::kSkinWorn);
}

// The shop's own payout of a watched skin video, as the reward registry will call it: only the
// selected video skin counts, and its own counter.
TEST_F(ShopFlowTest, AWatchedVideoCountsTowardsTheSelectedVideoSkinOnly) {
  LaunchIntoTheHub();
  OpenShop();
  ShopController& shop = *ShopController::_shopController;
  const std::string count = std::string(kUnlock) + "/Video/Count";
  TapSkin(4);
  shop.VideoWatched();
  EXPECT_EQ(shop.adNum1 + shop.adNum2 + shop.adNum3, 0) << "a priced skin takes no videos";
  EXPECT_EQ(Faces(), "P");

  TapSkin(7);
  shop.VideoWatched();
  EXPECT_EQ(TextAt(count), "(1/3)");
  TapSkin(11);
  EXPECT_EQ(TextAt(count), "(0/3)") << "each video skin has its own count";
  // With one shared counter, the second of these calls would be the third overall and unlock skin
  // 11 too early.
  shop.VideoWatched();
  shop.VideoWatched();
  EXPECT_EQ(TextAt(count), "(2/3)");
  TapSkin(7);
  EXPECT_EQ(TextAt(count), "(1/3)");
  TapSkin(11);
  shop.VideoWatched();
  EXPECT_EQ(State(11), DataManager::kSkinWorn);
  EXPECT_EQ(State(7), DataManager::kSkinLocked);
  EXPECT_EQ(Faces(), "W");
}

// The price face is judged when its skin is tapped. A total that has fallen since (an upgrade
// bought while the shop was closed writes the saved fertilizer) must not be driven below zero by
// the price button the shop left taking taps.
TEST_F(ShopFlowTest, APurchaseChecksTheSavedFertilizerWhenItHappens) {
  save().SetInt(keys::kFertilizer, 1500);
  LaunchIntoTheHub();
  OpenShop();
  TapSkin(4);
  ASSERT_TRUE(PriceButton()->interactable);
  CloseShop();

  save().SetInt(keys::kFertilizer, 400);
  OpenShop();
  // The button must still take taps here, or the tap below would be refused by the button and
  // never reach the check made at the purchase. Without that check, 400 - 1000 would leave -600.
  ASSERT_TRUE(PriceButton()->interactable) << "the price face is as the shop left it";
  TapFace("Price");
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 400);
  EXPECT_EQ(State(4), DataManager::kSkinLocked);
  EXPECT_EQ(State(0), DataManager::kSkinWorn);
  EXPECT_EQ(Faces(), "P");
  EXPECT_EQ(PriceColour(), kRed) << "the refused price shows the purse is short";
  EXPECT_FALSE(PriceButton()->interactable);
}

TEST_F(ShopFlowTest, DraggingAcrossTheShopTurnsThePreviewAboutItsUpAxis) {
  LaunchIntoTheHub();
  OpenShop();
  engine::GameObject* preview = engine::GameObject::FindWithTag("ShopCactus");
  ASSERT_TRUE(preview);
  const glm::quat before = preview->transform().rotation();
  const glm::vec2 from = CentreOf(std::string(kShop) + "/bg/DragArea");
  Drag(from, from + glm::vec2(200, 0));
  // Undoing the old rotation first leaves the turn in the preview's own frame, so y is its own up
  // axis however it stood before the drag.
  const glm::quat turn = glm::inverse(before) * preview->transform().rotation();
  const glm::vec3 axis = glm::axis(turn);
  EXPECT_GT(glm::angle(turn), glm::radians(20.0f)) << "a 200 pixel drag turns the model visibly";
  // The axis has unit length, so |y| near 1 leaves almost nothing for x and z; the direction of
  // the turn is checked separately below.
  EXPECT_NEAR(std::abs(axis.y), 1.0f, 1e-3f) << "about its own up axis";
  EXPECT_LT(axis.y, 0.0f) << "a drag to the right turns it the negative way";
}

}  // namespace
}  // namespace game::testing
