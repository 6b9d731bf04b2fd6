// The skin shop with videos that fill: a fertilizer video that makes a skin affordable, and the
// three videos that unlock a skin, counted within one visit of the hub.
#include <string>

#include "HubShopFingers.h"
#include "VideoFlowTest.h"
#include "game/core/DataManager.h"

namespace game::testing {
namespace {

// Plays the shop with rewarded videos started from their buttons, rather than by calling the
// payout directly. Fertilizer videos have to refresh the price of the skin already selected, and
// skin videos have to raise its count, which reaches its end at the third.
class ShopVideoFlowTest : public HubShopFingers<VideoFlowTest> {};

TEST_F(ShopVideoFlowTest, ASkinOneShortOfItsPriceIsBoughtAfterAFertilizerVideoWithoutASecondTap) {
  // One below the price of 3000, the closest total that must still be refused.
  save().SetInt(keys::kFertilizer, 2999);
  LaunchIntoTheHub();
  OpenShop();
  TapSkin(2);
  EXPECT_EQ(TextAt(std::string(kUnlock) + "/Price/Text"), "3000");
  EXPECT_EQ(PriceColour(), kRed);
  EXPECT_FALSE(PriceButton()->interactable);
  TapFace("Price");
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 2999) << "the price button refuses the tap";
  EXPECT_EQ(State(2), DataManager::kSkinLocked);

  TapAt(CentreOf("Canvas/fertilizer/add"));
  ASSERT_TRUE(Shown("Canvas/AddFertilizerPanel"));
  WatchAVideoToItsEnd("Canvas/AddFertilizerPanel/Card/Video");
  RunFor(0.5);
  EXPECT_EQ(PriceColour(), kCream);
  EXPECT_TRUE(PriceButton()->interactable);
  // The panel is closed before the price is tapped. Skin 2 is not tapped again, so the price face
  // must have updated on its own.
  TapAt(CentreOf("Canvas/AddFertilizerPanel/Card/Close"));
  ASSERT_FALSE(Shown("Canvas/AddFertilizerPanel"));

  TapFace("Price");
  EXPECT_EQ(State(2), DataManager::kSkinWorn);
  // The video pays 200: 2999 + 200 = 3199, which leaves 199 after the purchase.
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 3199 - 3000);
  EXPECT_EQ(Faces(), "W");
}

TEST_F(ShopVideoFlowTest, TheThirdVideoOfOneVisitWearsSkinFiveAndLeavingTheHubStartsTheCountAgain) {
  LaunchIntoTheHub();
  OpenShop();
  TapSkin(5);
  EXPECT_EQ(Faces(), "V");
  const std::string count = std::string(kUnlock) + "/Video/Count";
  EXPECT_EQ(TextAt(count), "(0/3)");
  WatchAVideoToItsEnd(std::string(kUnlock) + "/Video");
  EXPECT_EQ(TextAt(count), "(1/3)");
  WatchAVideoToItsEnd(std::string(kUnlock) + "/Video");
  EXPECT_EQ(TextAt(count), "(2/3)");
  EXPECT_EQ(State(5), DataManager::kSkinLocked);

  // Leave for a level and come back as its home button does: the count is not saved.
  CloseShop();
  TapAt(CentreOf("Canvas/MainPanel/downPanel/StartGame"));
  ASSERT_TRUE(WaitForScene("1"));
  engine.scenes().LoadScene("HomeOne");
  ASSERT_TRUE(WaitForScene("HomeOne"));
  OpenShop();
  TapSkin(5);
  EXPECT_EQ(TextAt(count), "(0/3)");
  // Had the two earlier videos been kept, the first one here would already be the third and unlock
  // the skin.
  for (const char* after : {"(1/3)", "(2/3)"}) {
    WatchAVideoToItsEnd(std::string(kUnlock) + "/Video");
    EXPECT_EQ(TextAt(count), after);
  }
  // The third video is judged by the skin's state, since the worn face replaces the video face and
  // its count.
  WatchAVideoToItsEnd(std::string(kUnlock) + "/Video");
  EXPECT_EQ(State(5), DataManager::kSkinWorn);
  EXPECT_EQ(State(0), DataManager::kSkinOwned);
  EXPECT_EQ(Faces(), "W");
  EXPECT_FALSE(Locked(5));
}

TEST_F(ShopVideoFlowTest, AVideoClosedEarlyCountsNothing) {
  LaunchIntoTheHub();
  OpenShop();
  TapSkin(7);
  CloseAVideoEarly(std::string(kUnlock) + "/Video");
  EXPECT_EQ(TextAt(std::string(kUnlock) + "/Video/Count"), "(0/3)");
  // A full video afterwards reads 1, not 2, and shows that closing one early does not block the
  // button.
  WatchAVideoToItsEnd(std::string(kUnlock) + "/Video");
  EXPECT_EQ(TextAt(std::string(kUnlock) + "/Video/Count"), "(1/3)");
}

}  // namespace
}  // namespace game::testing
