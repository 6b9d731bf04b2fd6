// A network that never reports the close of a shown video: once the deadline has passed the game
// treats the video as closed (time, music and the next load back) and never as paid; a close that
// does come in time leaves the deadline nothing to do.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/save/TempFolder.h"

#include "AdsFixture.h"
#include "engine/platform/Settings.h"
#include "game/ads/AdCloseDeadline.h"

namespace game::testing {
namespace {

// The shipped settings give no other value.
constexpr double kDeadline = AdCloseDeadline::kDefaultSeconds;

class AdCloseDeadlineTest : public AdapterTest {
 protected:
  // Both kits show videos that never report their close; `rewards` says whether the reward comes.
  void NetworksNeverClose(bool rewards) {
    auto silent = [rewards](sdk::sim::KitSettings& s) {
      s.closeDeliveries = 0;
      if (!rewards) s.rewardDeliveries = 0;
    };
    ConfigureFirst(silent);
    ConfigureSecond(silent);
  }
  // Whether the adapter of `network` holds a rewarded video ready to show.
  bool RewardReady(ADType network) {
    if (network == ADType::Admob) return GoogleAdManager::_googleAdManager->AdIsLoaded();
    return PangolinController::_pangolinController->isRewardedADLoaded();
  }
  void StartAdapter(ADType network) {
    Choose(network);
    if (network == ADType::Admob) Google();
    else Pangle();
    Settle();
    ASSERT_TRUE(RewardReady(network));
  }
};

class RewardedDeadline : public AdCloseDeadlineTest, public ::testing::WithParamInterface<ADType> {};

TEST_P(RewardedDeadline, AVideoNeverReportedClosedCountsAsClosedAtTheDeadlineAndTheNextLoads) {
  NetworksNeverClose(/*rewards=*/true);
  StartAdapter(GetParam());
  AskForReward(2.0);
  RunFor(kAdSeconds + 1);
  ASSERT_TRUE(TapClose()) << "the player closes it; the network says nothing";
  RunFor(kDeadline - kAdSeconds - 3);
  EXPECT_FALSE(music->isPlaying()) << "before the deadline nothing is restored";
  RunFor(3);
  EXPECT_TRUE(music->isPlaying());
  Settle();
  EXPECT_TRUE(RewardReady(GetParam())) << "the next video loads";
  EXPECT_EQ(PaidKinds(), std::vector<AdType>{AdType::again}) << "paid once, for the reward the network reported";
  AskForReward(1.0);
  EXPECT_FALSE(music->isPlaying()) << "and the next video shows";
}

TEST_P(RewardedDeadline, TheDeadlineNeverPaysAVideoWhoseRewardWasNotReported) {
  NetworksNeverClose(/*rewards=*/false);
  StartAdapter(GetParam());
  AskForReward(2.0);
  RunFor(kAdSeconds + 1);
  ASSERT_TRUE(TapClose());
  RunFor(kDeadline);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(paid.empty());
}

TEST_P(RewardedDeadline, AReportedCloseLeavesTheDeadlineNothingToDo) {
  StartAdapter(GetParam());
  AskForReward(2.0);
  RunFor(kAdSeconds + 1);
  ASSERT_TRUE(TapClose());
  Frames(2);
  Settle();
  ASSERT_TRUE(RewardReady(GetParam()));
  AskForReward(1.0);  // the second video is on screen when the first one's deadline passes
  RunFor(kDeadline - kAdSeconds - 1 - 3);
  EXPECT_TRUE(overlay().isCovered());
  EXPECT_FALSE(music->isPlaying()) << "the first video's deadline did not close the second";
}

INSTANTIATE_TEST_SUITE_P(Networks, RewardedDeadline, ::testing::Values(ADType::Admob, ADType::Pangle),
                         [](const ::testing::TestParamInfo<ADType>& info) {
                           return info.param == ADType::Admob ? std::string("First") : std::string("Second");
                         });

TEST_F(AdCloseDeadlineTest, AnInterstitialNeverReportedClosedUnfreezesTheGameAtTheDeadline) {
  NetworksNeverClose(/*rewards=*/true);
  StartAdapter(ADType::Admob);
  engine::Time::SetTimeScale(0);  // the lose panel froze the level
  facade->ShowInterstitialAd();
  Settle();
  ASSERT_TRUE(overlay().isCovered());
  RunFor(kAdSeconds + 1);
  ASSERT_TRUE(TapClose());
  RunFor(kDeadline - kAdSeconds - 3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  RunFor(3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(GoogleAdManager::_googleAdManager->interstitialAd, nullptr);
  EXPECT_TRUE(paid.empty());
}

TEST(AdCloseDeadlineSetting, TheSettingGivesTheDeadlineAndAMissingOrUnusableOneTheDefault) {
  engine::Engine engine;
  engine::testing::TempFolder folder;
  const std::pair<const char*, double> cases[] = {
      {R"({"ads": {"closeDeadlineSeconds": 75}})", 75},
      {R"({"ads": {"closeDeadlineSeconds": 0}})", AdCloseDeadline::kDefaultSeconds},
      {R"({"ads": {"closeDeadlineSeconds": -5}})", AdCloseDeadline::kDefaultSeconds},
      {R"({"ads": {"closeDeadlineSeconds": "soon"}})", AdCloseDeadline::kDefaultSeconds},
      {R"({})", AdCloseDeadline::kDefaultSeconds},
  };
  for (auto [text, seconds] : cases) {
    std::ofstream(folder / "settings.json") << text;
    ASSERT_TRUE(engine.Get<engine::Settings>().Load(folder / "settings.json"));
    EXPECT_EQ(AdCloseDeadline::Seconds(), seconds) << text;
  }
}

}  // namespace
}  // namespace game::testing
