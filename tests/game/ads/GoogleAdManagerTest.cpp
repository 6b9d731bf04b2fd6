/*
 * Drives the first network's adapter through the facade on a virtual clock and checks what a
 * player would notice: payouts, music, time scale, buttons and the banner. A typical test waits
 * for a video to load, asks for an ad, runs frames past the reward or close point, taps the close
 * button and compares the state with what it was before. Kit settings are changed before the load
 * they are meant to affect. Each close is followed by a few frames before its effects are checked,
 * because the kit's reports are handed to the main loop first.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdMiddleware.h"
#include "game/core/DataManager.h"

namespace game::testing {
namespace {

using Kinds = std::vector<AdType>;

class GoogleAdManagerTest : public AdapterTest {
 protected:
  GoogleAdManager* google = nullptr;

  // Sets up the kits and the chosen network but creates no adapter, so a test can still change the
  // kit settings or the selection before the first load starts.
  void SetUp() override {
    AdsTest::SetUp();
    Choose(ADType::Admob);
  }
  // The adapter as the selection switches it on: it loads its first rewarded video at once.
  void StartAdapter() {
    google = Google();
    Settle();
  }
};

TEST_F(GoogleAdManagerTest, AWatchedVideoPaysOnceWhileOpenThenMusicReturnsAndTheNextLoads) {
  StartAdapter();
  ASSERT_TRUE(google->AdIsLoaded());
  auto first = google->rewardedAd;
  double position = AskForReward(3.0);
  ASSERT_TRUE(overlay().isCovered());
  EXPECT_FALSE(music->isPlaying()) << "stopped while the video plays";
  // `t` holds the music position to return to after the ad; 0.05 s allows for three frames of
  // drift.
  EXPECT_NEAR(google->t, position, 0.05);

  // 15.2 s is past the 15 s video, yet the overlay stays up until the close button is tapped, so
  // the payout can be checked apart from the close.
  RunFor(kAdSeconds + 0.2);
  EXPECT_TRUE(overlay().isCovered()) << "the video is still on screen";
  EXPECT_EQ(PaidKinds(), Kinds{AdType::again}) << "paid at the reward point";

  ASSERT_TRUE(TapClose());
  Frames(2);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), position, 0.1) << "back where it was";
  EXPECT_NE(google->rewardedAd, first) << "a fresh video is requested";
  Settle();
  EXPECT_TRUE(google->AdIsLoaded());
  EXPECT_EQ(PaidKinds(), Kinds{AdType::again}) << "closing pays nothing more";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "rewarded videos leave the time scale alone";
}

// The first network's rows of the facade's failure table follow.
TEST_F(GoogleAdManagerTest, NothingLoadedMarksTheTappedButtonAndPaysAndLoadsNothing) {
  // Must come before StartAdapter, whose first load would otherwise fill. ConfigureFirst starts
  // from the kit's defaults on each call, so changes made by an earlier call do not carry over.
  ConfigureFirst([](sdk::sim::KitSettings& s) { s.fill = sdk::sim::Fill::Never; });
  engine::GameObject::Create("Data")->AddComponent<DataManager>();
  engine::GameObject* button = engine::GameObject::Create("AdButton");
  auto* control = button->AddComponent<engine::Button>();
  engine::GameObject* marker = engine::GameObject::Create("FailWait", button);
  marker->SetActive(false);
  engine.Get<engine::EventSystem>().SetSelectedGameObject(button);  // the player just tapped it
  StartAdapter();
  auto unloaded = google->rewardedAd;
  ASSERT_FALSE(google->AdIsLoaded());
  AskForReward(1.0);
  EXPECT_TRUE(marker->activeSelf()) << "the button shows it is waiting";
  EXPECT_FALSE(control->IsInteractable());
  Settle();
  EXPECT_FALSE(overlay().isCovered());
  EXPECT_TRUE(music->isPlaying()) << "the music was never touched";
  // About 1.7 s pass between the failed load and this check (0.1 + 1.0 + two frames + 0.6), so it
  // also relies on the first retry wait being longer than that.
  EXPECT_EQ(google->rewardedAd, unloaded) << "the request itself starts no load";
  EXPECT_TRUE(paid.empty());
}

TEST_F(GoogleAdManagerTest, AFailedLoadIsRetriedAfterADoublingWaitUntilOneFills) {
  ConfigureFirst([](sdk::sim::KitSettings& s) { s.fill = sdk::sim::Fill::Never; });
  StartAdapter();
  ASSERT_FALSE(google->AdIsLoaded());
  // Each failure waits twice as long as the one before, and the wait runs on real time, so a
  // paused game does not hold it back.
  engine::Time::SetTimeScale(0);
  double wait = GoogleAdManager::kFirstRetrySeconds;
  // Each pass runs for `wait` + 0.6 s, while a wait and its failed load take a little over `wait`
  // + 0.5 s. The "not before" check therefore creeps towards the end of the wait by up to 0.1 s a
  // pass, and the 0.3 s margin is used up over the three attempts.
  for (int attempt = 0; attempt < 3; ++attempt, wait *= 2) {
    EXPECT_FLOAT_EQ(google->rewardedRetryDelay(), wait);
    auto failed = google->rewardedAd;
    RunFor(wait - 0.3);
    EXPECT_EQ(google->rewardedAd, failed) << "attempt " << attempt << ": not before its wait is over";
    RunFor(0.6);
    EXPECT_NE(google->rewardedAd, failed) << "attempt " << attempt << ": asked again";
    RunFor(0.3);  // the new load fails in its turn
  }
  engine::Time::SetTimeScale(1);

  ConfigureFirst([](sdk::sim::KitSettings& s) { s.fill = sdk::sim::Fill::Always; });
  // The loop has doubled `wait` once more, to eight times the first one, which covers the delay
  // set by the last failure. The retry starts within this run and Settle gives it time to fill.
  RunFor(wait + 0.2);
  Settle();
  ASSERT_TRUE(google->AdIsLoaded()) << "the retry fills once the network has videos again";
  EXPECT_FLOAT_EQ(google->rewardedRetryDelay(), 0.0f) << "the next failure starts from the first wait";
  EXPECT_TRUE(paid.empty()) << "a load pays nothing";
}

TEST(GoogleAdManagerRetry, TheWaitDoublesUpToItsCap) {
  struct Step {
    float last, next;
  };
  const float first = GoogleAdManager::kFirstRetrySeconds, cap = GoogleAdManager::kMaxRetrySeconds;
  // A last wait of 0 means no failure yet and gives the first wait. Half the cap doubles to
  // exactly the cap, while three quarters would double to 1.5 times the cap and is cut back to it.
  for (const Step& step : {Step{0, first}, Step{first, 2 * first}, Step{cap / 2, cap}, Step{cap * 0.75f, cap}, Step{cap, cap}})
    EXPECT_FLOAT_EQ(GoogleAdManager::NextRetryDelay(step.last), step.next) << "after a wait of " << step.last;
}

TEST_F(GoogleAdManagerTest, ClosingBeforeTheEndPaysNothingAndRestoresTheMusic) {
  StartAdapter();
  auto first = google->rewardedAd;
  double position = AskForReward(2.0);
  // 5.5 s lies between the close button's appearance at 5 s and the end of the video at 15 s, so
  // the tap is accepted but the reward has not been earned.
  RunFor(kCloseAfter + 0.5);
  ASSERT_TRUE(TapClose());
  Frames(2);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), position, 0.1);
  Settle();
  EXPECT_TRUE(paid.empty());
  EXPECT_NE(google->rewardedAd, first);
  EXPECT_TRUE(google->AdIsLoaded());
}

TEST_F(GoogleAdManagerTest, AnInterstitialShowsOnceLoadedAndItsCloseRestoresTimeScaleAndMusic) {
  StartAdapter();
  RunFor(4.0);
  engine::Time::SetTimeScale(0);  // the lose panel froze the level
  facade->ShowInterstitialAd();
  ASSERT_TRUE(google->interstitialAd);
  EXPECT_FALSE(overlay().isCovered()) << "a fresh interstitial is loading";
  Settle();
  ASSERT_TRUE(overlay().isCovered());
  double paused = music->time();
  EXPECT_TRUE(music->isPaused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "shown on load, it leaves the scale as it found it";
  RunFor(kCloseAfter + 0.2);
  EXPECT_DOUBLE_EQ(music->time(), paused);
  ASSERT_TRUE(TapClose());
  Frames(2);
  // The close sets the scale to 1 although it was 0 when the ad came up, so the frozen level runs
  // again.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(music->isPlaying());
  // Shown through its load, it never wrote `t`: the music goes back to the last rewarded
  // video's position, here none, so to its start.
  EXPECT_LT(music->time(), 0.1);
  EXPECT_EQ(google->interstitialAd, nullptr);
  EXPECT_TRUE(paid.empty()) << "an interstitial pays nothing";
}

TEST_F(GoogleAdManagerTest, AnInterstitialAfterARewardedVideoReturnsTheMusicToTheVideosPosition) {
  StartAdapter();
  double position = AskForReward(3.0);
  RunFor(kCloseAfter + 0.2);
  ASSERT_TRUE(TapClose());
  Frames(2);
  RunFor(2.0);
  facade->ShowInterstitialAd();
  Settle();
  RunFor(kCloseAfter + 0.2);
  ASSERT_TRUE(TapClose());
  Frames(2);
  // The music was put back to about 3 s by the video's close and had played on to about 5.5 s when
  // the interstitial appeared; it returns to 3 s, not to where the interstitial interrupted it.
  EXPECT_NEAR(music->time(), position, 0.1);
}

TEST_F(GoogleAdManagerTest, ASecondInterstitialRequestDestroysTheFirst) {
  StartAdapter();
  facade->ShowInterstitialAd();
  auto first = google->interstitialAd;
  // Three frames are 0.05 s, a tenth of the load latency, so the first interstitial is still
  // loading when the second request replaces it.
  Frames(3);
  facade->ShowInterstitialAd();
  EXPECT_TRUE(first->isDestroyed());
  EXPECT_NE(google->interstitialAd, first);
  Settle();
  ASSERT_TRUE(overlay().isCovered());
  RunFor(kCloseAfter + 0.2);
  ASSERT_TRUE(TapClose());
  Frames(2);
  EXPECT_FALSE(overlay().isCovered()) << "only the second one showed";
}

// A kit that reports the reward and the close twice, on its own thread or on the main loop.
TEST_F(GoogleAdManagerTest, RepeatedReportsPayOnceAndOnlyOnTheMainLoop) {
  StartAdapter();
  for (sdk::sim::DeliveryThread where : {sdk::sim::DeliveryThread::Kit, sdk::sim::DeliveryThread::Main}) {
    const bool onKitThread = where == sdk::sim::DeliveryThread::Kit;
    SCOPED_TRACE(onKitThread ? "kit thread" : "main loop");
    ConfigureFirst([where](sdk::sim::KitSettings& s) {
      s.deliveryThread = where;
      s.rewardDeliveries = 2;
      s.closeDeliveries = 2;
    });
    // Asks for a new video after the settings change, so that the one shown is loaded under this
    // pass's delivery thread and repeat counts.
    google->RequestAndLoadRewardedAd();
    Settle();
    ASSERT_TRUE(google->AdIsLoaded());
    std::mutex mutex;
    std::vector<std::thread::id> reported;
    google->rewardedAd->OnUserEarnedReward.Subscribe([&](const sdk::first::Reward&) {
      std::lock_guard lock(mutex);
      reported.push_back(std::this_thread::get_id());
    });
    // `paid` is not cleared between the two passes, so the counts are relative: `before` is 0 in
    // the first pass and 1 in the second.
    const size_t before = paid.size();
    AskForReward(0.5);
    // Steps one frame at a time to stop as soon as the reward is reported, before a further frame
    // can pay it; RunFor would overshoot and hide the gap between report and payout. The overlay
    // condition ends the loop if the video goes away without reporting.
    while (reported.empty() && overlay().isCovered()) {
      engine.Frame(kFrame);
      sdk::first::Kit::Current().Pump();
    }
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0] != mainThread, onKitThread);
    EXPECT_EQ(paid.size(), before) << "the report itself pays nothing";
    Frames(2);
    ASSERT_EQ(paid.size(), before + 1);
    EXPECT_EQ(paid.back().thread, mainThread);
    ASSERT_TRUE(TapClose());
    Frames(3);
    Settle();
    EXPECT_EQ(paid.size(), before + 1) << "paid once, also when told twice";
    EXPECT_TRUE(google->AdIsLoaded());
  }
}

TEST_F(GoogleAdManagerTest, TheBannerComesOnlyWhenTheSceneAsksForIt) {
  StartAdapter();
  RunFor(3 * kLatency);
  EXPECT_EQ(overlay().bannerCount(), 0u);
  EXPECT_EQ(google->bannerView, nullptr);

  // The old adapter has to be gone before the next is created, since a second adapter beside a
  // living one destroys its own object.
  engine::GameObject::Destroy(&google->gameObject());
  Frames(1);
  auto* withBanner = Google();
  withBanner->showBanner = true;  // before its first frame, as scene data would set it
  RunFor(3 * kLatency);
  ASSERT_TRUE(withBanner->bannerView);
  EXPECT_EQ(overlay().bannerCount(), 1u) << "initialised, then the bottom banner";
  withBanner->RequestBannerAd();
  RunFor(3 * kLatency);
  EXPECT_EQ(overlay().bannerCount(), 1u) << "a new banner replaces the old one";
}

TEST_F(GoogleAdManagerTest, ABoundButtonShowsWhetherAVideoIsReady) {
  // A 2 s latency leaves time to look at the buttons while the load is still running; StartAdapter
  // is not used because it would also run the settling frames.
  ConfigureFirst([](sdk::sim::KitSettings& s) { s.loadLatencySeconds = 2; });
  engine::GameObject* button = engine::GameObject::Create("Video");
  auto* control = button->AddComponent<engine::Button>();
  engine::GameObject* marker = engine::GameObject::Create("FailWait", button);
  engine::GameObject* bare = engine::GameObject::Create("Bare");  // no marker: only its taps change
  auto* bareControl = bare->AddComponent<engine::Button>();
  google = Google();
  Frames(1);
  google->RewardIsLoaded(button->transform());
  google->RewardIsLoaded(bare->transform());
  EXPECT_FALSE(control->IsInteractable());
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_FALSE(bareControl->IsInteractable());
  RunFor(2.2);
  // The buttons are bound again after the load, so the check covers what the call itself sets for
  // a ready video.
  google->RewardIsLoaded(button->transform());
  google->RewardIsLoaded(bare->transform());
  EXPECT_TRUE(control->IsInteractable());
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_TRUE(bareControl->IsInteractable());
}

TEST_F(GoogleAdManagerTest, WithTheOtherNetworkChosenItLoadsNothing) {
  // Changed before the adapter exists, because its first load starts as soon as it is switched on.
  JudgeServerConnect::_judgeServerConnect->useADType = ADType::Pangle;
  StartAdapter();
  EXPECT_EQ(google->rewardedAd, nullptr);
}

TEST_F(GoogleAdManagerTest, ASecondAdapterDestroysItsOwnObject) {
  StartAdapter();
  GoogleAdManager* copy = Google();
  engine::GameObject* copyObject = &copy->gameObject();
  // Taken before the frames run: the reference turns empty once the object is destroyed, whereas
  // the plain pointers would dangle.
  engine::Ref<engine::GameObject> watch(copyObject);
  Frames(2);
  EXPECT_FALSE(watch);
  EXPECT_EQ(GoogleAdManager::_googleAdManager.get(), google);
}

}  // namespace
}  // namespace game::testing
