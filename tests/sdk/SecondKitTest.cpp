/*
 * Drives the second kit through loading, showing, tapping and closing, and compares the calls its
 * listeners get with expected lists. In the manual mode of the main fixture two things have to
 * move: RunFor or Frames advances the engine's virtual time, and kit.Pump lets the kit thread
 * deliver what is due. A test therefore runs time, taps the overlay, pumps and only then reads the
 * log; read earlier, the log could lack calls that are still queued. The download tests add an
 * advertised app, and the last test lets the kit thread run by itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "KitTestSupport.h"
#include "SecondKitListeners.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "sdk/second/AdSlot.h"
#include "sdk/second/Kit.h"
#include "sdk/second/MainLoopExecutor.h"

namespace sdk::testing {
namespace {

using second::AdSlot;
using second::Kit;

// The slots the game builds for its three kinds of advertisement.
AdSlot RewardedSlot() {
  // Sets no express view size, unlike the other two slots; a test below relies on its absence.
  return AdSlot::Builder()
      .SetCodeId("rewarded-slot")
      .SetSupportDeepLink(true)
      .SetImageAcceptedSize(1080, 1920)
      .SetUserID("user123")
      .SetMediaExtra("media_extra")
      .SetOrientation(second::AdOrientation::Horizontal)
      .Build();
}
AdSlot FullScreenSlot() {
  return AdSlot::Builder()
      .SetCodeId("full-screen-slot")
      .SetExpressViewAcceptedSize(400, 80)
      .SetSupportDeepLink(true)
      .SetImageAcceptedSize(1080, 1920)
      .SetOrientation(second::AdOrientation::Horizontal)
      .Build();
}
AdSlot BannerSlot(float widthDp) {
  // The count of 1 is what an express load returns unless the settings override it.
  return AdSlot::Builder()
      .SetCodeId("banner-slot")
      .SetExpressViewAcceptedSize(widthDp, 40)
      .SetSupportDeepLink(true)
      .SetImageAcceptedSize(1080, 1920)
      .SetAdCount(1)
      .SetOrientation(second::AdOrientation::Horizontal)
      .Build();
}

class SecondKitTest : public KitTest {
 protected:
  // Declared before loader, whose initializer uses it; members are initialized in this order.
  Kit& kit = Kit::Current();
  std::shared_ptr<second::AdNative> loader = kit.CreateAdNative();

  void SetUp() override { kit.Configure(Manual(Kit::DefaultSettings())); }
  // Changes the current settings instead of starting from the defaults, so successive calls add up
  // within a test. The loader made earlier follows the new settings too.
  void Configure(const std::function<void(sim::KitSettings&)>& change) {
    sim::KitSettings s = kit.settings();
    change(s);
    kit.Configure(s);
  }
  // Time has to pass before the pump: until the latency of 0.5 s is over the load is not due, and
  // a pump would deliver nothing.
  void FinishLoads() {
    RunFor(kit.settings().loadLatencySeconds);
    kit.Pump();
  }
  // Returns null when the load gave no ad, so tests of failing loads can use it too. The show
  // listener writes to the same log as the load listener, which is why tests clear the log before
  // they show the ad.
  std::shared_ptr<second::RewardVideoAd> LoadedRewarded() {
    auto listener = std::make_shared<RewardLoadLog>(log);
    loader->LoadRewardVideoAd(RewardedSlot(), listener);
    FinishLoads();
    if (listener->ad) listener->ad->SetRewardAdInteractionListener(std::make_shared<RewardShowLog>(log));
    return listener->ad;
  }
  std::shared_ptr<second::FullScreenVideoAd> LoadedFullScreen() {
    auto listener = std::make_shared<FullScreenLoadLog>(log);
    loader->LoadFullScreenVideoAd(FullScreenSlot(), listener);
    FinishLoads();
    if (listener->ad) listener->ad->SetFullScreenVideoAdInteractionListener(std::make_shared<FullScreenShowLog>(log));
    return listener->ad;
  }
  std::shared_ptr<second::ExpressAd> ShownBanner() {
    auto listener = std::make_shared<ExpressLoadLog>(log);
    // Converts pixels to dp so that the banner spans the screen: 1920 pixels at 3 pixels per dp
    // are 640 dp.
    float screenWidthDp = overlay().screenSize().width / overlay().layout().PixelsPerDp(overlay().screenSize());
    loader->LoadExpressBannerAd(BannerSlot(screenWidthDp), listener);
    FinishLoads();
    // Throws when the load returned no ads, so this helper is only for settings that fill the
    // slot.
    auto ad = listener->ads.at(0);
    auto banner = std::make_shared<BannerLog>(log);
    // The same object is passed for both listener arguments, the banner's and the dislike
    // dialog's.
    kit.nativeAdManager().ShowExpressBannerAd({}, ad->GetAndroidObject(), banner, banner);
    // Delivers "rendered" and "show", so both are in the log when the helper returns.
    kit.Pump();
    return ad;
  }
  void TapBanner() {
    sim::ScreenRect area = overlay().CurrentFrame().banners.at(0).area;
    // One pixel in from the left edge lands on the banner itself and not on its dislike button.
    overlay().Tap(area.x + 1, area.y + area.height / 2);
  }
  void TapDislike() {
    sim::ScreenRect button = overlay().CurrentFrame().banners.at(0).dislikeButton;
    overlay().Tap(button.x + button.width / 2, button.y + button.height / 2);
  }
};

TEST_F(SecondKitTest, ALoadEndsInExactlyOneOfItsListenersLoadOrErrorCalls) {
  struct Case {
    const char* name;
    std::function<void(sim::KitSettings&)> change;
    std::vector<std::string> expected;
  } cases[] = {
      {"filled", [](sim::KitSettings&) {}, {"loaded", "cached"}},
      {"no fill", [](sim::KitSettings& s) { s.fill = sim::Fill::Never; }, {"error 20001 no ad to fill"}},
      {"failure", [](sim::KitSettings& s) { s.loadFailure = sim::LoadError{40001, "bad slot"}; },
       {"error 40001 bad slot"}},
      {"express", [](sim::KitSettings& s) { s.expressVideoLoads = true; }, {"express loaded", "cached"}},
  };
  for (const Case& c : cases) {
    for (bool fullScreen : {false, true}) {
      // Configure builds on the current settings, so without this reset "no fill" would carry over
      // into the cases after it.
      kit.Configure(Manual(Kit::DefaultSettings()));
      Configure(c.change);
      log.Clear();
      if (fullScreen) LoadedFullScreen();
      else LoadedRewarded();
      EXPECT_EQ(log.Names(), c.expected) << c.name << (fullScreen ? " full-screen" : " rewarded");
      // Successes and errors alike must arrive on the kit's thread, never on the one running the
      // test.
      for (std::thread::id t : log.Threads()) EXPECT_EQ(t, kit.kitThreadId()) << c.name;
    }
  }
}

TEST_F(SecondKitTest, TheLoadedVideoCarriesItsSlot) {
  auto ad = LoadedRewarded();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->slot().codeId(), "rewarded-slot");
  EXPECT_EQ(ad->slot().userId(), "user123");
  EXPECT_EQ(ad->slot().mediaExtra(), "media_extra");
  // RewardedSlot never sets this size, and the slot reports that as an empty value, not as zero.
  EXPECT_FALSE(ad->slot().expressViewSize());
  EXPECT_EQ(ad->slot().orientation(), second::AdOrientation::Horizontal);
}

TEST_F(SecondKitTest, ListenersOnTheKitThreadReachTheMainLoopThroughTheExecutor) {
  class HandOver : public RewardLoadLog {
   public:
    HandOver(EventLog& log, std::thread::id& ranOn) : RewardLoadLog(log), ranOn_(ranOn) {}
    void OnRewardVideoAdLoad(std::shared_ptr<second::RewardVideoAd> loaded) override {
      RewardLoadLog::OnRewardVideoAdLoad(loaded);
      // The queued task captures this, so the listener has to live until the main loop has run it.
      // The test's own pointer to the listener sees to that.
      second::MainLoopExecutor::Execute([this] { ranOn_ = std::this_thread::get_id(); });
    }
    std::thread::id& ranOn_;
  };
  std::thread::id ranOn;
  auto listener = std::make_shared<HandOver>(log, ranOn);  // the kit lets go of it after the load
  loader->LoadRewardVideoAd(RewardedSlot(), listener);
  FinishLoads();
  EXPECT_NE(log.Threads().at(0), mainThread);
  // FinishLoads pumps after its last frame, so the listener has been called but its task still
  // waits for the next frame.
  EXPECT_EQ(ranOn, std::thread::id());
  Frames(1);
  EXPECT_EQ(ranOn, mainThread);
}

TEST_F(SecondKitTest, ARewardedVideoWatchedToTheEndCompletesAndVerifiesBeforeItCloses) {
  Configure([](sim::KitSettings& s) {
    s.rewardName = "gems";
    s.rewardAmount = 5;
  });
  auto ad = LoadedRewarded();
  log.Clear();
  ad->ShowRewardVideoAd();
  // The two runs add up to the 15 s of the video, with the tap on its card falling at 2 s.
  RunFor(2);
  TapMiddle();
  RunFor(13);
  TapClose();
  kit.Pump();
  EXPECT_EQ(log.Names(), std::vector<std::string>({"show", "bar click", "complete", "verify yes 5 gems", "close"}));
}

TEST_F(SecondKitTest, ARewardedVideoClosedEarlyNeverCompletes) {
  auto ad = LoadedRewarded();
  log.Clear();
  ad->ShowRewardVideoAd();
  // The close button comes after 5 s, so at 6 s the tap closes the video well before its end.
  RunFor(6);
  TapClose();
  // Runs on past the 15 s mark, where a video still playing would have completed.
  RunFor(20);
  kit.Pump();
  EXPECT_EQ(log.Names(), std::vector<std::string>({"show", "close"}));
}

TEST_F(SecondKitTest, ADoubledCompletionIsReportedTwiceForTheGameToGuardAgainst) {
  // With autoClose the video closes by itself at its end, so no tap follows the 15 s run.
  Configure([](sim::KitSettings& s) {
    s.rewardDeliveries = 2;
    s.autoClose = true;
  });
  auto ad = LoadedRewarded();
  log.Clear();
  ad->ShowRewardVideoAd();
  RunFor(15);
  kit.Pump();
  EXPECT_EQ(log.Count("complete"), 2u);
  EXPECT_EQ(log.Names().back(), "close");
}

TEST_F(SecondKitTest, AFullScreenVideoIsSkippedWhenClosedEarlyAndCompletesOtherwise) {
  // Both videos are loaded before the log is cleared, so that no load event mixes with the show
  // events.
  auto skipped = LoadedFullScreen();
  auto watched = LoadedFullScreen();
  log.Clear();
  skipped->ShowFullScreenVideoAd();
  // Exactly the delay of the close button, the earliest moment at which the video can be skipped.
  RunFor(5);
  TapClose();
  kit.Pump();
  EXPECT_EQ(log.Names(), std::vector<std::string>({"show", "skipped", "close"}));
  log.Clear();
  watched->ShowFullScreenVideoAd();
  RunFor(15);
  TapClose();
  kit.Pump();
  EXPECT_EQ(log.Names(), std::vector<std::string>({"show", "complete", "close"}));
}

TEST_F(SecondKitTest, AVideoShowsOnce) {
  auto ad = LoadedRewarded();
  std::string captured;
  engine::log::CaptureInto(&captured);
  ad->ShowRewardVideoAd();
  // Comes while the first showing is still on screen and must not stack a second card. The call
  // after closing checks the other case, a video that has already been watched.
  ad->ShowRewardVideoAd();
  EXPECT_EQ(overlay().CurrentFrame().cards.size(), 1u);
  RunFor(15);
  TapClose();
  ad->ShowRewardVideoAd();
  // Ends the capture while the string still exists, since the logger was given a pointer to this
  // local.
  engine::log::CaptureInto(nullptr);
  EXPECT_FALSE(overlay().isCovered());
  EXPECT_NE(captured.find("shown again"), std::string::npos);
}

TEST_F(SecondKitTest, BrokenPlaybackReportsAVideoErrorAndNoCompletion) {
  Configure([](sim::KitSettings& s) { s.playbackFails = true; });
  auto ad = LoadedRewarded();
  log.Clear();
  ad->ShowRewardVideoAd();
  // No time has run yet, so the usual wait of 5 s for the close button does not apply to a video
  // that cannot play.
  EXPECT_TRUE(TapClose()) << "closable at once";
  RunFor(20);
  kit.Pump();
  EXPECT_EQ(log.Names(), std::vector<std::string>({"show", "video error", "close"}));
}

TEST_F(SecondKitTest, AnExpressLoadReturnsTheSlotsCountOrTheOverride) {
  struct Case {
    std::optional<int> overrideCount;
    // No override gives the slot's own count of 1. An override of 0 is still a successful load,
    // with an empty list and no error, and 3 shows that the override may exceed what the slot
    // asked for.
    std::string expected;
  } cases[] = {{std::nullopt, "loaded 1"}, {0, "loaded 0"}, {3, "loaded 3"}};
  for (const Case& c : cases) {
    Configure([&](sim::KitSettings& s) { s.expressAdCount = c.overrideCount; });
    log.Clear();
    loader->LoadExpressBannerAd(BannerSlot(640), std::make_shared<ExpressLoadLog>(log));
    FinishLoads();
    EXPECT_EQ(log.Names(), std::vector<std::string>{c.expected});
  }
}

TEST_F(SecondKitTest, TheNativeManagerPlacesTheBannerAtTheBottomUntilItIsDestroyed) {
  auto ad = ShownBanner();
  EXPECT_EQ(log.Names(), std::vector<std::string>({"loaded 1", "rendered 640x40", "show"}))
      << "a 1920 x 1080 screen is 640 dp wide";
  // A snapshot: after the banner is destroyed the overlay itself has to be asked again.
  sim::OverlayFrame frame = overlay().CurrentFrame();
  ASSERT_EQ(frame.banners.size(), 1u);
  EXPECT_FLOAT_EQ(frame.banners[0].area.bottom(), frame.screen.height);
  EXPECT_FLOAT_EQ(frame.banners[0].area.width, frame.screen.width);
  EXPECT_TRUE(frame.banners[0].hasDislikeButton);
  TapBanner();
  kit.nativeAdManager().DestroyExpressAd(ad->GetAndroidObject());
  kit.Pump();
  EXPECT_EQ(overlay().bannerCount(), 0u);
  EXPECT_EQ(log.Names(), std::vector<std::string>({"loaded 1", "rendered 640x40", "show", "clicked", "close"}));
  kit.nativeAdManager().DestroyExpressAd(ad->GetAndroidObject());  // gone already: ignored
}

TEST_F(SecondKitTest, TheDislikeDialogReportsTheChosenReasonAndLeavesTheBanner) {
  ShownBanner();
  log.Clear();
  TapDislike();
  auto dialog = overlay().CurrentFrame().dislikeDialog;
  ASSERT_TRUE(dialog);
  // One pixel inside the corner of the third row, which is reported as index 2 because rows count
  // from 0.
  overlay().Tap(dialog->rows[2].x + 1, dialog->rows[2].y + 1);
  TapDislike();
  // The dialog is open a second time; a tap in the corner of the screen lies outside it and
  // cancels it.
  overlay().Tap(1, 1);
  kit.Pump();
  EXPECT_EQ(log.Names(), std::vector<std::string>({"disliked 2 " + dialog->reasons[2], "dislike cancelled"}));
  // Choosing a reason removes nothing by itself; the banner stays until DestroyExpressAd is
  // called.
  EXPECT_EQ(overlay().bannerCount(), 1u);
}

TEST_F(SecondKitTest, ARefusedDislikeDialogIsReported) {
  Configure([](sim::KitSettings& s) { s.dislikeRefused = true; });
  ShownBanner();
  log.Clear();
  TapDislike();
  kit.Pump();
  EXPECT_FALSE(overlay().isDislikeDialogOpen());
  EXPECT_EQ(log.Names(), std::vector<std::string>{"dislike refused"});
}

TEST_F(SecondKitTest, TheBannerRotatesItsCreativesAtTheSlideInterval) {
  auto ad = ShownBanner();
  // The interval is in milliseconds, so this is the 30 s that each round of the loop below runs.
  ad->SetSlideIntervalTime(30000);
  Frames(1);
  // With scaled time standing still, a rotation that followed it would stay at creative 0.
  engine::Time::SetTimeScale(0);
  std::vector<int> seen;
  // Looks first and then waits, so the looks fall at 0, 30, 60 and 90 s. Three creatives give 0,
  // 1, 2 and then 0 again.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(overlay().CurrentFrame().banners.at(0).creativeIndex);
    RunFor(30);
  }
  EXPECT_EQ(seen, std::vector<int>({0, 1, 2, 0})) << "three creatives, on unscaled time";
}

TEST_F(SecondKitTest, SomethingOtherThanALiveExpressAdIsNotPlaced) {
  std::string captured;
  engine::log::CaptureInto(&captured);
  auto banner = std::make_shared<BannerLog>(log);
  // A handle of another class with no ad behind it: the manager must log the refusal and place
  // nothing.
  kit.nativeAdManager().ShowExpressBannerAd({}, second::AndroidObject{"Activity", {}}, banner, banner);
  engine::log::CaptureInto(nullptr);
  EXPECT_EQ(overlay().bannerCount(), 0u);
  EXPECT_NE(captured.find("no live express ad"), std::string::npos);
}

TEST_F(SecondKitTest, ThePlayerIsAskedForPermissionsOnce) {
  for (int i = 0; i < 3; ++i) kit.RequestPermissionIfNecessary();
  EXPECT_EQ(kit.permissionPrompts(), 1);
}

// Every ad here advertises an app that takes 4 s to download and 1 s to install, and its card can
// be closed at once.
class SecondKitDownload : public SecondKitTest {
 protected:
  void SetUp() override {
    // Has to come first: the base SetUp replaces all settings and would wipe out the app set
    // below.
    SecondKitTest::SetUp();
    Configure([](sim::KitSettings& s) {
      // Creates the offer before its fields are set, since the optional is empty until then.
      s.advertisedApp = sim::AppOffer{};
      s.advertisedApp->downloadSeconds = 4;
      s.advertisedApp->installSeconds = 1;
      s.closeButtonAfterSeconds = 0;
    });
  }
  std::shared_ptr<second::RewardVideoAd> ShownWithDownloads() {
    auto ad = LoadedRewarded();
    ad->SetDownloadListener(std::make_shared<DownloadLog>(log));
    Frames(1);
    ad->ShowRewardVideoAd();
    kit.Pump();
    return ad;
  }
  // Pumps before it reads, then keeps only download events in their order. The percent sign picks
  // out active, paused and failed, so show, click and load events drop out.
  std::vector<std::string> DownloadEvents() {
    kit.Pump();
    std::vector<std::string> out;
    for (const auto& name : log.Names())
      if (name.find('%') != std::string::npos || name == "idle" || name.starts_with("finished") ||
          name.starts_with("installed"))
        out.push_back(name);
    return out;
  }
};

TEST_F(SecondKitDownload, TapsStartPauseAndResumeTheDownloadUntilTheAppIsInstalled) {
  ShownWithDownloads();
  // Progress is reported at the start and at each quarter. The first run passes 25 % at 1 s and
  // pauses at 37.5 %, logged as 37. The 3 s pause adds nothing. After the third tap 50 % comes at
  // 0.5 s, 75 % at 1.5 s, the end at 2.5 s and the installation at 3.5 s.
  TapMiddle();
  RunFor(1.5);  // 37.5 % of a 4 s download
  TapMiddle();
  RunFor(3);
  TapMiddle();
  RunFor(3.5);  // the rest takes 2.5 s, then 1 s to install
  EXPECT_EQ(DownloadEvents(), std::vector<std::string>({"idle", "active 0%", "active 25%", "paused 37%", "active 37%",
                                                        "active 50%", "active 75%", "finished cactus-garden.apk",
                                                        "installed Cactus Garden"}));
}

TEST_F(SecondKitDownload, AFailedDownloadStartsAgainFromNothingOnTheNextTap) {
  // Failing at 0.6 of 4 s means after 2.4 s, well within the first run of 4 s. The second run of 6
  // s leaves room for a whole download and the installation.
  Configure([](sim::KitSettings& s) { s.advertisedApp->failsAtFraction = 0.6; });
  ShownWithDownloads();
  TapMiddle();
  RunFor(4);
  TapMiddle();
  RunFor(6);
  EXPECT_EQ(DownloadEvents(),
            std::vector<std::string>({"idle", "active 0%", "active 25%", "active 50%", "failed 60%", "active 0%",
                                      "active 25%", "active 50%", "active 75%", "finished cactus-garden.apk",
                                      "installed Cactus Garden"}));
}

TEST_F(SecondKitDownload, TheDownloadGoesOnAfterTheVideoClosesAndAVideoWithoutAnAppHasNone) {
  auto ad = ShownWithDownloads();
  TapMiddle();
  Frames(1);
  TapClose();
  EXPECT_FALSE(overlay().isCovered());
  // Longer than the 5 s that download and installation need together, all of it with the card
  // gone.
  RunFor(6);
  EXPECT_EQ(DownloadEvents().back(), "installed Cactus Garden");
  EXPECT_EQ(ad->appDownload()->state(), second::AppDownload::State::Installed);

  // Settings count for the loads that follow: the ad loaded next has no download object at all,
  // while the earlier ad keeps its finished one.
  Configure([](sim::KitSettings& s) { s.advertisedApp.reset(); });
  log.Clear();
  auto plain = LoadedRewarded();
  EXPECT_FALSE(plain->appDownload());
}

// Derives from KitTest directly, so the manual settings of SecondKitTest are not applied.
class SecondKitThreaded : public KitTest {};

TEST_F(SecondKitThreaded, TheRealThreadReportsWithoutBeingPumped) {
  Kit& kit = Kit::Current();
  sim::KitSettings s = Kit::DefaultSettings();
  // Nothing in this test advances the virtual clock, so a load with any latency would never fall
  // due.
  s.loadLatencySeconds = 0;
  kit.Configure(s);
  class Signal : public RewardLoadLog {
   public:
    Signal(EventLog& log, std::promise<void>& done) : RewardLoadLog(log), done_(done) {}
    // Signals instead of logging. Since this call follows the load call, "loaded" is already in
    // the log once the future is ready, and it is the only entry.
    void OnRewardVideoCached() override { done_.set_value(); }
    std::promise<void>& done_;
  };
  std::promise<void> done;
  kit.CreateAdNative()->LoadRewardVideoAd(RewardedSlot(), std::make_shared<Signal>(log, done));
  // The limit turns a call that never comes into a failed test instead of a hanging one.
  ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(log.Names(), std::vector<std::string>{"loaded"});
  EXPECT_EQ(log.Threads().at(0), kit.kitThreadId());
}

}  // namespace
}  // namespace sdk::testing
