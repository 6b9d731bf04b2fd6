/*
 * Takes the simulated ad kit through the life of its ads: load, show, reward, close and destroy. A
 * load ends after a latency in simulated time, its handlers run on the kit thread by default, and
 * changes to the screen belong to the main loop. Most tests work the kit by hand: RunFor lets
 * latency or playback pass, Pump lets the kit thread report, and Frames runs what was handed to
 * the main loop. Handlers write to one log whose order is compared. The last test leaves the kit
 * thread to run by itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "KitTestSupport.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "sdk/first/BannerView.h"
#include "sdk/first/InterstitialAd.h"
#include "sdk/first/Kit.h"
#include "sdk/first/MainLoopExecutor.h"
#include "sdk/first/RewardedAd.h"

namespace sdk::testing {
namespace {

using first::AdRequest;
using first::InterstitialAd;
using first::Kit;
using first::RewardedAd;

class FirstKitTest : public KitTest {
 protected:
  Kit& kit = Kit::Current();

  // Puts the kit back on its default settings in manual mode, so a test does not inherit what
  // another one configured.
  void SetUp() override { kit.Configure(Manual(Kit::DefaultSettings())); }
  // Changes a copy of the current settings, so whatever the callback leaves alone stays, manual
  // mode included. Configuring also restarts the fill sequence.
  void Configure(const std::function<void(sim::KitSettings&)>& change) {
    sim::KitSettings s = kit.settings();
    change(s);
    kit.Configure(s);
  }

  // Subscribes the log to every event, so a test reads the order in which they came.
  template <class Ad>
  std::shared_ptr<Ad> Watched(std::shared_ptr<Ad> ad) {
    // The handlers capture the fixture and not the ad; holding the shared pointer inside the ad's
    // own event would keep the ad alive for good.
    ad->OnAdLoaded.Subscribe([this] { log.Add("loaded"); });
    ad->OnAdFailedToLoad.Subscribe([this](const first::LoadAdError& e) {
      log.Add("failed " + std::to_string(e.code) + " " + e.message);
    });
    ad->OnAdOpening.Subscribe([this] { log.Add("opening"); });
    ad->OnAdClosed.Subscribe([this] { log.Add("closed"); });
    // The condition is settled at compile time, so the reward event is not looked up on ad types
    // other than RewardedAd.
    if constexpr (std::is_same_v<Ad, RewardedAd>)
      ad->OnUserEarnedReward.Subscribe([this](const first::Reward& r) {
        log.Add("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
      });
    return ad;
  }
  // Despite the name, the ad may have failed to load: the outcome follows the current settings.
  // With kit thread delivery, the log already holds the result when this returns.
  std::shared_ptr<RewardedAd> LoadedRewarded() {
    auto ad = Watched(RewardedAd::Create("rewarded-unit"));
    ad->LoadAd(AdRequest::Builder().Build());
    FinishLoads();
    return ad;
  }
  // Lets the load latency pass and the kit thread report.
  void FinishLoads() {
    // Time has to pass first to make the load due; a pump before that finds nothing to report.
    RunFor(kit.settings().loadLatencySeconds);
    kit.Pump();
  }
};

TEST_F(FirstKitTest, FillAndFailureDecideHowALoadEnds) {
  struct Case {
    const char* name;
    std::function<void(sim::KitSettings&)> change;
    std::string expected;
  } cases[] = {
      {"always", [](sim::KitSettings&) {}, "loaded"},
      {"never", [](sim::KitSettings& s) { s.fill = sim::Fill::Never; }, "failed 3 No fill."},
      {"failure wins over fill",
       [](sim::KitSettings& s) { s.loadFailure = sim::LoadError{0, "Internal error."}; }, "failed 0 Internal error."},
  };
  for (const Case& c : cases) {
    // Starts each row from the defaults, so one row's change does not carry over to the next.
    kit.Configure(Manual(Kit::DefaultSettings()));
    Configure(c.change);
    // The log is shared by all rows; without this the second row would also see the first row's
    // entry.
    log.Clear();
    auto ad = LoadedRewarded();
    EXPECT_EQ(log.Names(), std::vector<std::string>{c.expected}) << c.name;
    EXPECT_EQ(ad->IsLoaded(), c.expected == "loaded") << c.name;
  }
}

TEST_F(FirstKitTest, ARatioFillFollowsItsSeedAndConfigureStartsTheSequenceAgain) {
  auto pattern = [this] {
    // Keeps the 24 ads alive until their loads end, because a dropped ad is forgotten, and reads
    // the results in the order the loads were started.
    std::vector<std::shared_ptr<RewardedAd>> ads;
    for (int i = 0; i < 24; ++i) {
      ads.push_back(RewardedAd::Create("unit"));
      ads.back()->LoadAd(AdRequest::Builder().Build());
    }
    FinishLoads();
    std::vector<bool> loaded;
    for (auto& ad : ads) loaded.push_back(ad->IsLoaded());
    return loaded;
  };
  Configure([](sim::KitSettings& s) {
    s.fill = sim::Fill::Ratio;
    s.fillRatio = 0.5;
    s.fillSeed = 11;
  });
  std::vector<bool> first = pattern();
  // Both outcomes must occur, or the comparison below would also pass for a ratio that filled all
  // loads or none.
  EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
  // Configuring with unchanged settings is enough to restart the sequence. Without it the second
  // run would continue with the 25th decision.
  kit.Configure(kit.settings());
  EXPECT_EQ(pattern(), first);
}

TEST_F(FirstKitTest, ALoadTakesItsLatencyOnUnscaledTimeEvenWhileTheGameIsPaused) {
  Configure([](sim::KitSettings& s) { s.loadLatencySeconds = 2; });
  engine::Time::SetTimeScale(0);
  auto ad = Watched(RewardedAd::Create("unit"));
  ad->LoadAd(AdRequest::Builder().Build());
  // Stops at 1.9 of the 2 seconds, so that the pump has nothing due yet; the next 0.1 completes
  // the latency.
  RunFor(1.9);
  kit.Pump();
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(log.Names().empty());
  RunFor(0.1);
  kit.Pump();
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(log.Names(), std::vector<std::string>{"loaded"});
}

TEST_F(FirstKitTest, EventsArriveOnTheKitThreadAndReachTheMainLoopThroughTheExecutor) {
  auto ad = RewardedAd::Create("unit");
  std::thread::id handlerThread, actionThread;
  bool actionRan = false;
  ad->OnAdLoaded.Subscribe([&] {
    handlerThread = std::this_thread::get_id();
    first::MainLoopExecutor::Execute([&] {
      actionThread = std::this_thread::get_id();
      actionRan = true;
    });
  });
  ad->LoadAd(AdRequest::Builder().Build());
  FinishLoads();
  // Pump is called from the main thread, yet the handler ran on the kit's: pumping makes that
  // thread work and does not run handlers in place. These reads also rely on the handlers being
  // done when Pump returns.
  EXPECT_EQ(handlerThread, kit.kitThreadId());
  EXPECT_NE(handlerThread, mainThread);
  EXPECT_FALSE(actionRan) << "handed over, not yet run";
  Frames(1);
  EXPECT_TRUE(actionRan);
  EXPECT_EQ(actionThread, mainThread);
}

TEST_F(FirstKitTest, MainThreadDeliveryRunsHandlersAtTheNextFrame) {
  Configure([](sim::KitSettings& s) { s.deliveryThread = sim::DeliveryThread::Main; });
  auto ad = LoadedRewarded();
  // FinishLoads has already pumped the kit thread, so the next frame is all that is still needed.
  EXPECT_TRUE(log.Names().empty()) << "posted to the main loop, not run on the kit thread";
  Frames(1);
  EXPECT_EQ(log.Names(), std::vector<std::string>{"loaded"});
  EXPECT_EQ(log.Threads().at(0), mainThread);
}

TEST_F(FirstKitTest, ARewardedVideoWatchedToTheEndPaysBeforeItCloses) {
  auto ad = LoadedRewarded();
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";
  EXPECT_TRUE(overlay().isCovered());
  // Fifteen seconds is the whole length of the default ad, which is what earns the reward.
  RunFor(15);
  kit.Pump();
  EXPECT_TRUE(TapClose());
  kit.Pump();
  EXPECT_EQ(log.Names(), std::vector<std::string>({"loaded", "opening", "reward coin 1", "closed"}));
  for (std::thread::id t : log.Threads()) EXPECT_EQ(t, kit.kitThreadId());
  std::string captured;
  engine::log::CaptureInto(&captured);
  ad->Show();
  // The capture writes through a pointer to a local string, so it must be switched off before that
  // string goes out of scope.
  engine::log::CaptureInto(nullptr);
  EXPECT_FALSE(overlay().isCovered()) << "a used ad does not show again";
  EXPECT_NE(captured.find("shown while not loaded"), std::string::npos);
}

TEST_F(FirstKitTest, ARewardedVideoClosedEarlyPaysNothing) {
  auto ad = LoadedRewarded();
  ad->Show();
  // After 5 seconds the close button is there but the 15-second video is not over. The 20 seconds
  // that follow would bring out a late reward if closing did not end the countdown.
  RunFor(5);
  TapClose();
  RunFor(20);
  kit.Pump();
  EXPECT_EQ(log.Names(), std::vector<std::string>({"loaded", "opening", "closed"}));
}

TEST_F(FirstKitTest, AMisbehavingNetworkCanReportTheRewardAndTheCloseTwice) {
  // With autoClose the ad closes at its end without a tap. Repeats come grouped, both rewards
  // before both closes, so game code has to cope with a second reward before it hears of any
  // close.
  Configure([](sim::KitSettings& s) {
    s.rewardDeliveries = 2;
    s.closeDeliveries = 2;
    s.autoClose = true;
  });
  auto ad = LoadedRewarded();
  ad->Show();
  RunFor(15);
  kit.Pump();
  EXPECT_EQ(log.Names(),
            std::vector<std::string>({"loaded", "opening", "reward coin 1", "reward coin 1", "closed", "closed"}));
}

TEST_F(FirstKitTest, AnInterstitialPlaysWhileTheGameIsFrozen) {
  auto ad = Watched(InterstitialAd::Create("interstitial-unit"));
  ad->LoadAd(AdRequest::Builder().Build());
  FinishLoads();
  engine::Time::SetTimeScale(0);
  ad->Show();
  // Playback runs on unscaled time, so the close button still appears after 5 seconds although the
  // time scale is 0.
  RunFor(5);
  EXPECT_TRUE(overlay().CurrentFrame().cards.at(0).closeButtonVisible);
  EXPECT_TRUE(TapClose());
  kit.Pump();
  EXPECT_EQ(log.Names(), std::vector<std::string>({"loaded", "opening", "closed"}));
}

TEST_F(FirstKitTest, ShowingBeforeTheLoadEndsShowsNothing) {
  std::string captured;
  engine::log::CaptureInto(&captured);
  auto ad = Watched(RewardedAd::Create("unit"));
  ad->LoadAd(AdRequest::Builder().Build());
  // This early show is refused with a log line and must not disturb the load already under way.
  ad->Show();
  engine::log::CaptureInto(nullptr);
  EXPECT_FALSE(overlay().isCovered());
  EXPECT_NE(captured.find("shown while not loaded"), std::string::npos) << captured;
  FinishLoads();
  EXPECT_TRUE(ad->IsLoaded()) << "the load goes on";
}

TEST_F(FirstKitTest, ADestroyedAdReportsNothingAndLeavesTheScreen) {
  auto loading = Watched(RewardedAd::Create("loading"));
  loading->LoadAd(AdRequest::Builder().Build());
  // Covers two moments: this ad is destroyed while it loads, the other right after Show, when its
  // opening event is queued but not yet pumped.
  loading->Destroy();
  auto shown = LoadedRewarded();
  log.Clear();
  shown->Show();
  shown->Destroy();
  EXPECT_FALSE(overlay().isCovered());
  // Runs past the 15-second ad and then pumps, so that an end, reward or close still pending would
  // reach the log.
  RunFor(20);
  kit.Pump();
  EXPECT_TRUE(log.Names().empty()) << "not even the opening that was on its way";
  EXPECT_FALSE(loading->IsLoaded());
}

TEST_F(FirstKitTest, AnAdDroppedWhileLoadingIsForgotten) {
  auto ad = RewardedAd::Create("unit");
  ad->OnAdLoaded.Subscribe([this] { log.Add("loaded"); });
  ad->LoadAd(AdRequest::Builder().Build());
  // Drops the test's one pointer to the ad. The pending load must not keep the ad alive or report
  // to it.
  ad.reset();
  FinishLoads();
  EXPECT_TRUE(log.Names().empty());
}

TEST_F(FirstKitTest, AShowFromTheKitThreadTakesPlaceOnTheMainLoop) {
  auto ad = RewardedAd::Create("unit");
  // Captures a raw pointer because the handler is stored inside the ad: a shared pointer would
  // make the ad own itself and never be freed. The pointer stays valid as long as the event that
  // uses it.
  ad->OnAdLoaded.Subscribe([ad = ad.get()] { ad->Show(); });
  ad->LoadAd(AdRequest::Builder().Build());
  FinishLoads();
  EXPECT_FALSE(overlay().isCovered());
  Frames(1);
  EXPECT_TRUE(overlay().isCovered());
}

TEST_F(FirstKitTest, InitialisationReportsOnTheKitThreadAfterTheLatency) {
  std::thread::id reported;
  bool ready = false;
  kit.Initialize([&](const first::InitializationStatus& status) {
    reported = std::this_thread::get_id();
    ready = status.isReady;
  });
  // The latency has not passed yet, so this pump must not report readiness.
  kit.Pump();
  EXPECT_FALSE(ready);
  FinishLoads();
  EXPECT_TRUE(ready);
  EXPECT_EQ(reported, kit.kitThreadId());
}

TEST_F(FirstKitTest, ALoadedBannerPlacesItselfAtTheBottomUntilDestroyed) {
  auto banner = first::BannerView::Create("banner-unit", first::AdSize::SmartBanner, first::AdPosition::Bottom);
  banner->LoadAd(AdRequest::Builder().Build());
  FinishLoads();
  EXPECT_TRUE(banner->IsLoaded());
  EXPECT_EQ(overlay().bannerCount(), 0u) << "placed on the main loop";
  // The banner counts as loaded once the kit thread has reported, but it takes a main loop frame
  // to place it on the overlay.
  Frames(1);
  sim::OverlayFrame frame = overlay().CurrentFrame();
  ASSERT_EQ(frame.banners.size(), 1u);
  EXPECT_FLOAT_EQ(frame.banners[0].area.width, frame.screen.width);
  EXPECT_FLOAT_EQ(frame.banners[0].area.bottom(), frame.screen.height);
  EXPECT_GT(frame.banners[0].area.height, 0);
  EXPECT_FALSE(frame.banners[0].hasDislikeButton);
  // Called on the main thread, Destroy takes the banner away at once, with no further frame.
  banner->Destroy();
  EXPECT_EQ(overlay().bannerCount(), 0u);
}

TEST_F(FirstKitTest, AnUnfilledOrDestroyedBannerNeverShows) {
  Configure([](sim::KitSettings& s) { s.fill = sim::Fill::Never; });
  auto unfilled = first::BannerView::Create("banner-unit", first::AdSize::SmartBanner, first::AdPosition::Bottom);
  unfilled->LoadAd(AdRequest::Builder().Build());
  // Fill is switched back on before the first banner's latency has passed. That banner must still
  // stay unfilled, so its outcome has to be settled by the settings in force at LoadAd.
  Configure([](sim::KitSettings& s) { s.fill = sim::Fill::Always; });
  auto destroyed = first::BannerView::Create("banner-unit", first::AdSize::SmartBanner, first::AdPosition::Bottom);
  destroyed->LoadAd(AdRequest::Builder().Build());
  FinishLoads();
  // Comes after the load has been reported and before the frame that would place the banner, so
  // the placement already queued must have no effect.
  destroyed->Destroy();
  Frames(2);
  EXPECT_EQ(overlay().bannerCount(), 0u);
}

// Has no SetUp of its own that selects manual mode, so the kit thread works without Pump.
class FirstKitThreaded : public KitTest {};

TEST_F(FirstKitThreaded, TheRealThreadReportsWithoutBeingPumped) {
  Kit& kit = Kit::Current();
  sim::KitSettings s = Kit::DefaultSettings();
  // Nothing advances simulated time in this test, so any latency above zero would never run out.
  s.loadLatencySeconds = 0;
  kit.Configure(s);
  auto ad = RewardedAd::Create("unit");
  std::promise<std::thread::id> loaded;
  ad->OnAdLoaded.Subscribe([&] { loaded.set_value(std::this_thread::get_id()); });
  ad->LoadAd(AdRequest::Builder().Build());
  auto result = loaded.get_future();
  // Ten seconds is a limit for failure; a normal run goes on as soon as the handler has set the
  // value. ASSERT ends the test on a timeout, since get would otherwise block.
  ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(result.get(), kit.kitThreadId());
  EXPECT_TRUE(ad->IsLoaded());
}

}  // namespace
}  // namespace sdk::testing
