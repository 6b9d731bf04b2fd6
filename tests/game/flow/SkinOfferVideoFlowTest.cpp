// The bonus levels' skin offer on the shipped level 12 with the first network's stand-in kit
// filling: the claim button plays a rewarded video, and only one watched to its end unlocks the
// skin and closes the offer.
#include <string>

#include "VideoFlowTest.h"
#include "game/core/DataManager.h"
#include "game/level/PlayerControl.h"

namespace game::testing {
namespace {

class SkinOfferVideoFlowTest : public VideoFlowTest {
 protected:
  const std::string offer = std::string(kHud) + "/GetPanel";
  const std::string claim = offer + "/Get";

  void WinLevelTwelve() {
    save().SetInt(keys::kStoryStage, 2);
    save().SetInt(keys::kNowLevel, 12);
    Launch();
    engine.scenes().LoadSceneAsync(12);
    ASSERT_TRUE(WaitForScene("12"));
    PlayerControl& hero = *PlayerControl::playerControl;
    engine::GameObject::FindWithTag("Water")->transform().SetPosition(hero.transform().position() + glm::vec3(0, 1, 0));
    Frames(3);
    ASSERT_TRUE(hero.isWin);
    // The offer opens a second after the win, its claim button grown over the next.
    RunFor(2.5);
    ASSERT_TRUE(Shown(offer));
  }
};

TEST_F(SkinOfferVideoFlowTest, OnlyAVideoWatchedToTheEndUnlocksTheSkin) {
  WinLevelTwelve();
  CloseAVideoEarly(claim);
  EXPECT_FALSE(save().HasKey(keys::Skin(1))) << "a video closed early pays nothing";
  EXPECT_TRUE(Shown(offer));

  WatchAVideoToItsEnd(claim);
  EXPECT_EQ(save().GetInt(keys::Skin(1)), DataManager::kSkinOwned);
  EXPECT_FALSE(Shown(offer)) << "the offer closes once the skin is the player's";
}

}  // namespace
}  // namespace game::testing
