// The level map's bonus level, the bonus level's skin offer and the lost level's retry, each
// through a rewarded video of the first network's stand-in kit: a video closed before its end
// changes nothing, one watched to its end pays what its button offered.
#include <string>

#include "VideoFlowTest.h"
#include "engine/scene/Time.h"
#include "game/level/UIControl.h"

namespace game::testing {
namespace {

constexpr const char* kMap = "Canvas/LevelPanel/bg/Map/Content";
constexpr const char* kSkinOffer = "Level/Objects/Canvas/GetPanel";
constexpr const char* kRetry = "Level/Objects/Canvas/LosePanel/Victory/Restart";

class LevelVideoFlowTest : public VideoFlowTest {
 protected:
  // From the hub, with level 11 won, the bonus level opens by video; watched, it starts.
  void IntoTheBonusLevelByVideo() {
    save().SetInt(keys::kStoryStage, 2);
    save().SetString(keys::LevelWon(11), keys::kWonFlag);
    SignedInToday();
    Launch();
    ASSERT_TRUE(WaitForScene("HomeOne"));
    TapAt(CentreOf("Canvas/MainPanel/downPanel/Level"));
    RunFor(1.1);
    const std::string bonus = std::string(kMap) + "/12";
    const int nowLevel = save().GetInt(keys::kNowLevel);

    CloseAVideoEarly(bonus);
    RunFor(0.5);
    EXPECT_EQ(activeSceneName(), "HomeOne") << "closed early: the level stays shut";
    EXPECT_EQ(save().GetInt(keys::kNowLevel), nowLevel);

    WatchAVideoToItsEnd(bonus);
    ASSERT_TRUE(WaitForScene("12"));
    EXPECT_EQ(save().GetInt(keys::kNowLevel), 12);
  }
};

TEST_F(LevelVideoFlowTest, TheBonusLevelOpensByVideoAndItsSkinOfferPaysOnlyAWatchedVideo) {
  IntoTheBonusLevelByVideo();
  ASSERT_TRUE(UIControl::_uiControl);
  UIControl::_uiControl->GetSkin();  // the offer the win at level 12 makes
  RunFor(1.1);
  const std::string claim = std::string(kSkinOffer) + "/Get";

  CloseAVideoEarly(claim);
  EXPECT_NE(save().GetInt(keys::Skin(1)), 1) << "closed early: no skin";
  EXPECT_TRUE(Shown(kSkinOffer)) << "the offer stays";

  WatchAVideoToItsEnd(claim);
  EXPECT_EQ(save().GetInt(keys::Skin(1)), 1) << "the level's skin, owned";
  EXPECT_FALSE(Shown(kSkinOffer));
}

TEST_F(LevelVideoFlowTest, ARetryByVideoReloadsTheFrozenLevelAndRunsIt) {
  IntoTheBonusLevelByVideo();
  engine::Ref<engine::GameObject> lostLevel = At("Level");
  At("Level/Objects/Canvas/LosePanel")->SetActive(true);
  engine::Time::SetTimeScale(0);

  CloseAVideoEarly(kRetry);
  EXPECT_TRUE(lostLevel && At("Level") == lostLevel.get()) << "closed early: the same level, still lost";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

  WatchAVideoToItsEnd(kRetry);
  ASSERT_TRUE(FramesUntil([&] { return !lostLevel && At("Level") && !engine.scenes().isLoading(); }));
  EXPECT_EQ(activeSceneName(), "12");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the reloaded level runs";
  EXPECT_FALSE(Shown("Level/Objects/Canvas/LosePanel"));
}

}  // namespace
}  // namespace game::testing
