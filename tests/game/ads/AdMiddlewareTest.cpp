/*
 * Checks that the ad facade passes each request to the one network chosen in the selection object,
 * and does nothing when there is no one to pass it to. The tests create the selection and adapters
 * they need, send requests through the facade or its static entry points, and then read the
 * adapters' fields, the overlay and the music. Settle gives loads time to finish, so it comes
 * before the checks that a video is ready.
 */
#include <gtest/gtest.h>

#include "tests/engine/support/LogCapture.h"
#include "AdsFixture.h"
#include "engine/platform/Log.h"
#include "game/ads/AdMiddleware.h"

namespace game::testing {
namespace {

class AdMiddlewareTest : public AdsTest {
 protected:
  AdMiddleware* facade = nullptr;
  void SetUp() override {
    AdsTest::SetUp();
    facade = engine::GameObject::Create("Facade")->AddComponent<AdMiddleware>();
  }
};

// Both adapters have a video loaded before the first request, so only the facade's choice decides
// which one shows. The selection is read at each request: changing useADType takes effect without
// recreating the facade.
TEST_F(AdMiddlewareTest, EveryRequestGoesToTheChosenNetworkEvenWhenBothAdaptersExist) {
  JudgeServerConnect* selection = Selection(ADType::Admob);
  GoogleAdManager* google = Google();
  Settle();
  selection->useADType = ADType::Pangle;
  PangolinController* pangle = Pangle();
  Settle();
  ASSERT_TRUE(google->AdIsLoaded());
  ASSERT_TRUE(pangle->isRewardedADLoaded());

  facade->ShowRewardAd(AdType::coin);
  Frames(2);
  EXPECT_EQ(pangle->adType, AdType::coin);
  EXPECT_EQ(google->adType, AdType::shopSkin) << "untouched";
  EXPECT_TRUE(overlay().isCovered());
  EXPECT_FALSE(music->isPlaying()) << "the second network stops the music at the request";
  RunFor(kCloseAfter + 0.2);
  ASSERT_TRUE(TapClose());
  Frames(2);
  EXPECT_FALSE(facade->AdIsLoaded()) << "the second network's video is gone after its close";
  Settle();
  EXPECT_TRUE(facade->AdIsLoaded());

  for (ADType other : {ADType::Admob, static_cast<ADType>(7)}) {
    selection->useADType = other;  // any value but Pangle means the first network
    facade->ShowRewardAd(AdType::level);
    EXPECT_EQ(google->adType, AdType::level);
    EXPECT_EQ(pangle->adType, AdType::coin);
    // Put back to the earlier value so that the second pass has to set it again; a leftover level
    // would otherwise satisfy the check.
    google->adType = AdType::shopSkin;
    Frames(2);
    ASSERT_TRUE(overlay().isCovered());
    RunFor(kCloseAfter + 0.2);
    ASSERT_TRUE(TapClose());
    // The shown video is used up, and the next pass needs a new one loaded.
    Settle();
  }
  facade->ShowInterstitialAd();
  EXPECT_TRUE(google->interstitialAd) << "the first network loads a fresh interstitial";
}

TEST_F(AdMiddlewareTest, RequestsBeforeTheChosenAdapterIsActiveAreIgnoredQuietly) {
  test_support::LogCapture log;
  // The first pass has no selection object at all, the second has one but no adapter. Neither may
  // show, load or log anything.
  for (bool chosen : {false, true}) {
    if (chosen) Selection(ADType::Pangle);  // chosen, but its adapter object is not on yet
    facade->ShowRewardAd(AdType::again);
    facade->ShowInterstitialAd();
    EXPECT_FALSE(facade->AdIsLoaded());
    Settle();
  }
  EXPECT_FALSE(overlay().isCovered());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(Loaded().empty());
  EXPECT_EQ(log.text(), "") << "nothing for the player, no warnings";

  // Verbose logging is on for this single request, which shows that the ignored call leaves a
  // trace only there. The selection from the last pass is still in place, so the message names
  // Pangle.
  engine::log::SetVerbose(true);
  facade->ShowRewardAd(AdType::again);
  engine::log::SetVerbose(false);
  EXPECT_TRUE(log.Contains("ads: a rewarded video asked for before the Pangle adapter is active; ignored"))
      << log.text();
}

// Creating a second facade replaces the static reference that RewardAd and InterstitialAd go
// through.
TEST_F(AdMiddlewareTest, TheNewestFacadeAnswersAndNoneMeansNothingHappens) {
  Selection(ADType::Admob);
  GoogleAdManager* google = Google();
  Settle();
  auto* newer = engine::GameObject::Create("Next scene's facade")->AddComponent<AdMiddleware>();
  EXPECT_EQ(AdMiddleware::_adMiddleware.get(), newer);
  AdMiddleware::RewardAd(AdType::skip);
  EXPECT_EQ(google->adType, AdType::skip);

  engine::GameObject::Destroy(&newer->gameObject());
  engine::GameObject::Destroy(&facade->gameObject());
  // The frame lets the destruction take effect. The adapter and the selection still exist, so the
  // unchanged adType and the null interstitial come from the lack of a facade alone.
  Frames(1);
  AdMiddleware::RewardAd(AdType::coin);
  AdMiddleware::InterstitialAd();
  EXPECT_EQ(google->adType, AdType::skip);
  EXPECT_EQ(google->interstitialAd, nullptr);
}

}  // namespace
}  // namespace game::testing
