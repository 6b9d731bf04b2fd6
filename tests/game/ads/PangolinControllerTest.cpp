/*
 * Runs the second network's adapter, PangolinController, against a simulated kit and checks what
 * reaches the overlay, the music, the log and the list of payouts. A test adjusts the kit or the
 * chosen network first, then creates the adapter, lets its loads arrive, asks for an advertisement
 * and moves time on frame by frame, tapping the overlay where a player would. The order matters: a
 * video that is already held is not loaded again, so settings changed later do not touch it.
 */
#include <gtest/gtest.h>

#include "tests/engine/support/LogCapture.h"
#include "AdsFixture.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "game/ads/AdMiddleware.h"

namespace game::testing {
namespace {

using Kinds = std::vector<AdType>;

class PangolinControllerTest : public AdapterTest {
 protected:
  // Null until the test creates the adapter; SetUp only chooses the network.
  PangolinController* pangle = nullptr;

  void SetUp() override {
    AdsTest::SetUp();
    Choose(ADType::Pangle);
  }
  // Kept apart from SetUp so that a test can change the kit's settings or the chosen network
  // before the adapter makes its first loads. Settle then gives those loads time to arrive.
  void StartAdapter() {
    pangle = Pangle();
    Settle();
  }
  // Reads the first banner of the current frame; at(0) throws when there is none, so check
  // bannerCount first.
  sdk::sim::ScreenRect Banner() { return overlay().CurrentFrame().banners.at(0).area; }
};

TEST_F(PangolinControllerTest, StartsWithOneRewardedAndOneFullScreenVideoAndAsksForPermissionOnce) {
  StartAdapter();
  EXPECT_TRUE(pangle->isRewardedADLoaded());
  EXPECT_TRUE(pangle->InterstitialIsLoaded());
  EXPECT_EQ(sdk::second::Kit::Current().permissionPrompts(), 1);
  // Keeps the loaded video's handle, so that the comparison below tells the same video from an
  // equally loaded replacement.
  auto held = pangle->rewardAd;
  pangle->LoadRewardVideoAd();
  Settle();
  EXPECT_EQ(pangle->rewardAd, held) << "a held video starts no load";
}

TEST_F(PangolinControllerTest, AWatchedVideoPaysOnceThenCloseRestartsTheMusicAndLoadsTheNext) {
  StartAdapter();
  auto first = pangle->rewardAd;
  AskForReward(3.0);
  ASSERT_TRUE(overlay().isCovered());
  EXPECT_FALSE(music->isPlaying());
  // Runs just past the end of the video without closing it, which separates the payout from the
  // close.
  RunFor(kAdSeconds + 0.2);
  EXPECT_EQ(PaidKinds(), Kinds{AdType::again}) << "paid when the video played to its end, still on screen";
  ASSERT_TRUE(TapClose());
  // Two frames are enough to deliver the close but not the next load, so the empty state in
  // between can be seen. With Settle here, the check that the video was cleared would find the new
  // one.
  Frames(2);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_LT(music->time(), 0.1) << "the music starts again from its beginning";
  EXPECT_FALSE(pangle->isRewardedADLoaded()) << "cleared on close";
  Settle();
  EXPECT_TRUE(pangle->isRewardedADLoaded());
  EXPECT_NE(pangle->rewardAd, first);
  // Checked again after the close and the reload, since either could have paid a second time.
  EXPECT_EQ(PaidKinds(), Kinds{AdType::again});
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The second network's rows of the facade's failure table follow.
TEST_F(PangolinControllerTest, NothingLoadedStopsTheMusicAndDoesNothingElse) {
  // Set before StartAdapter, so that the adapter's very first loads already go unfilled.
  ConfigureSecond([](sdk::sim::KitSettings& s) { s.fill = sdk::sim::Fill::Never; });
  StartAdapter();
  AskForReward(2.0);
  Settle();
  // Leaves ample time for a retry or a late restart of the music to show itself before the checks.
  RunFor(3.0);
  EXPECT_FALSE(overlay().isCovered());
  EXPECT_FALSE(music->isPlaying()) << "stopped, and it stays stopped";
  EXPECT_FALSE(pangle->isRewardedADLoaded()) << "a failed load is not retried";
  EXPECT_TRUE(paid.empty());
}

TEST_F(PangolinControllerTest, ClosingBeforeTheEndPaysNothingAndRestartsTheMusic) {
  StartAdapter();
  AskForReward(4.0);
  // Late enough for the close button to be there, yet well short of kAdSeconds, so the reward has
  // not been earned.
  RunFor(kCloseAfter + 0.5);
  ASSERT_TRUE(TapClose());
  Frames(2);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_LT(music->time(), 0.1);
  Settle();
  // Looked at after Settle, so a payout that arrived late would be caught too.
  EXPECT_TRUE(paid.empty());
  EXPECT_TRUE(pangle->isRewardedADLoaded());
}

TEST_F(PangolinControllerTest, AFullScreenVideoPlaysOverTheMusicAndReloadsAfterItsClose) {
  StartAdapter();
  RunFor(2.0);
  // A frozen game makes a stray write visible: if showing the video set the scale to 1, as a
  // normal running game has it, the check below would fail. The video still reaches its close
  // button, so its clock does not depend on the scale.
  engine::Time::SetTimeScale(0);
  facade->ShowInterstitialAd();
  Frames(2);
  ASSERT_TRUE(overlay().isCovered());
  // Taken while the video is on screen, because the close clears it; the reloaded one has to be a
  // different object.
  auto shown = pangle->fullScreenVideoAd;
  RunFor(kCloseAfter + 0.2);
  EXPECT_TRUE(music->isPlaying()) << "full-screen videos leave the music alone";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "and the time scale";
  ASSERT_TRUE(TapClose());
  Frames(2);
  EXPECT_FALSE(pangle->InterstitialIsLoaded());
  Settle();
  EXPECT_TRUE(pangle->InterstitialIsLoaded());
  EXPECT_NE(pangle->fullScreenVideoAd, shown);
  EXPECT_TRUE(paid.empty());
  engine::Time::SetTimeScale(1);
}

TEST_F(PangolinControllerTest, AFullScreenRequestWithNothingLoadedDoesNothing) {
  ConfigureSecond([](sdk::sim::KitSettings& s) { s.loadFailure = sdk::sim::LoadError{40000, "broken"}; });
  StartAdapter();
  facade->ShowInterstitialAd();
  Settle();
  EXPECT_FALSE(overlay().isCovered());
  // Unlike a rewarded request with nothing loaded, which stops the music, this one leaves it
  // playing.
  EXPECT_TRUE(music->isPlaying());
}

// A kit that reports the end of the video and the close twice, on its own thread or the main loop.
TEST_F(PangolinControllerTest, RepeatedReportsPayOnceAndOnlyOnTheMainLoop) {
  StartAdapter();
  // Both delivery threads run through one adapter, so the second pass also shows that the first
  // left nothing behind that blocks a payout.
  for (sdk::sim::DeliveryThread where : {sdk::sim::DeliveryThread::Kit, sdk::sim::DeliveryThread::Main}) {
    SCOPED_TRACE(where == sdk::sim::DeliveryThread::Kit ? "kit thread" : "main loop");
    ConfigureSecond([where](sdk::sim::KitSettings& s) {
      s.deliveryThread = where;
      s.rewardDeliveries = 2;
      s.closeDeliveries = 2;
    });
    pangle->DisposeReward();  // reload under these settings
    Settle();
    ASSERT_TRUE(pangle->isRewardedADLoaded());
    // The list keeps growing across the passes, so each compares with its own start: the first
    // goes from 0 to 1, the second from 1 to 2.
    const size_t before = paid.size();
    AskForReward(0.5);
    RunFor(kAdSeconds + 0.2);
    // Has to stop the test on failure, since the next line reads the last element, which an empty
    // list does not have.
    ASSERT_EQ(paid.size(), before + 1);
    EXPECT_EQ(paid.back().thread, mainThread);
    ASSERT_TRUE(TapClose());
    // Gives the repeated reward and close reports frames in which to do harm before the count is
    // checked again.
    Frames(3);
    Settle();
    EXPECT_EQ(paid.size(), before + 1) << "paid once, also when told twice";
    EXPECT_TRUE(pangle->isRewardedADLoaded());
  }
}

TEST_F(PangolinControllerTest, TheBannerShowsAtTheBottomUntilThePlayerDislikesIt) {
  StartAdapter();
  EXPECT_EQ(overlay().bannerCount(), 0u) << "no banner unless the game asks";
  pangle->LoadExpressBannerAd();
  Settle();
  Frames(2);
  ASSERT_EQ(overlay().bannerCount(), 1u);
  ASSERT_TRUE(pangle->mExpressBannerAd);
  EXPECT_EQ(pangle->mExpressBannerAd->slideIntervalMs(), PangolinController::kBannerSlideIntervalMs);
  const sdk::second::AdSlot& slot = pangle->mExpressBannerAd->slot();
  // The size is optional, so it is checked before the line below reads through it.
  ASSERT_TRUE(slot.expressViewSize());
  EXPECT_FLOAT_EQ(slot.expressViewSize()->width, static_cast<float>(engine.Get<engine::Screen>().width()));
  sdk::sim::ScreenRect area = Banner();
  // Overlay coordinates grow downwards from the top, so a bottom edge equal to the screen's height
  // means the banner touches the lower border.
  EXPECT_FLOAT_EQ(area.bottom(), static_cast<float>(overlay().screenSize().height));

  sdk::sim::ScreenRect dislike = overlay().CurrentFrame().banners[0].dislikeButton;
  ASSERT_TRUE(overlay().Tap(dislike.x + dislike.width / 2, dislike.y + dislike.height / 2));
  ASSERT_TRUE(overlay().isDislikeDialogOpen());
  sdk::sim::ScreenRect reason = overlay().CurrentFrame().dislikeDialog->rows.at(1);
  ASSERT_TRUE(overlay().Tap(reason.x + 10, reason.y + reason.height / 2));
  Frames(3);
  EXPECT_EQ(overlay().bannerCount(), 0u);
  EXPECT_EQ(pangle->mExpressBannerAd, nullptr);
  // Showing after a dislike must not bring the removed banner back; the handle is already null
  // here.
  pangle->ShowExpressBannerAd();
  Frames(2);
  EXPECT_EQ(overlay().bannerCount(), 0u) << "nothing to show until a new banner has loaded";
}

TEST_F(PangolinControllerTest, AnEmptyBannerLoadShowsNothing) {
  ConfigureSecond([](sdk::sim::KitSettings& s) { s.expressAdCount = 0; });
  StartAdapter();
  pangle->LoadExpressBannerAd();
  Settle();
  EXPECT_EQ(overlay().bannerCount(), 0u);
  EXPECT_EQ(pangle->mExpressBannerAd, nullptr);
}

TEST_F(PangolinControllerTest, TheAdvertisedAppsDownloadIsWrittenToTheDeveloperLog) {
  ConfigureSecond([](sdk::sim::KitSettings& s) {
    // The offer has to exist before the next line writes into it. The failure at 0.5 breaks the
    // download halfway, once: the later attempt under the same settings finishes.
    s.advertisedApp = sdk::sim::AppOffer{};
    s.advertisedApp->failsAtFraction = 0.5;
  });
  // Turned on before the adapter starts and off again at the end, because the switch is global and
  // would carry over into other tests.
  engine::log::SetVerbose(true);
  test_support::LogCapture log;
  StartAdapter();
  AskForReward(0.5);
  ASSERT_TRUE(TapMiddle());  // a tap on the video starts the app's download
  Frames(3);
  // Each text is counted right after the tap that causes it, which ties the log line to that step.
  EXPECT_EQ(log.Count(PangolinController::kDownloadActiveText), 1);
  ASSERT_TRUE(TapMiddle());  // pauses it
  Frames(3);
  EXPECT_EQ(log.Count(PangolinController::kDownloadPausedText), 1);
  ASSERT_TRUE(TapMiddle());  // resumes it, until it breaks halfway
  RunFor(3.0);
  EXPECT_TRUE(log.Contains(std::string("error: ") + PangolinController::kDownloadFailedText));
  ASSERT_TRUE(TapMiddle());  // starts it again
  RunFor(6.0);
  EXPECT_EQ(log.Count(PangolinController::kDownloadFinishedText), 1);
  EXPECT_EQ(log.Count(PangolinController::kInstalledText), 1);
  engine::log::SetVerbose(false);
}

TEST_F(PangolinControllerTest, ABoundButtonShowsWhetherAVideoIsHeld) {
  engine::GameObject* button = engine::GameObject::Create("Video");
  auto* control = button->AddComponent<engine::Button>();
  engine::GameObject* marker = engine::GameObject::Create("Waiting", button);  // child 0, whatever its name
  // Created without StartAdapter, which would settle: after a single frame the load is still
  // pending, and the button can be seen in its waiting state.
  pangle = Pangle();
  Frames(1);
  pangle->RewardIsLoaded(button->transform());
  EXPECT_FALSE(control->IsInteractable());
  EXPECT_TRUE(marker->activeSelf());
  Settle();
  pangle->RewardIsLoaded(button->transform());
  EXPECT_TRUE(control->IsInteractable());
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(PangolinControllerTest, WithTheOtherNetworkChosenItLoadsNothing) {
  // Overrides the choice made in SetUp, and has to come before the adapter starts, when it decides
  // whether to load.
  JudgeServerConnect::_judgeServerConnect->useADType = ADType::Admob;
  StartAdapter();
  EXPECT_FALSE(pangle->isRewardedADLoaded());
  EXPECT_FALSE(pangle->InterstitialIsLoaded());
  // The adapter does not even create its loader, so no request could have gone out.
  EXPECT_EQ(pangle->adNative, nullptr);
}

}  // namespace
}  // namespace game::testing
