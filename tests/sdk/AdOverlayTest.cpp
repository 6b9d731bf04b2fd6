/*
 * Drives the ad overlay by tapping it and letting simulated time pass, then reads its current
 * frame and the log of its events. The fixture's helpers show a card or a banner whose handlers
 * each write a word to that log, so a test can check what was reported and in which order.
 * Positions to tap are mostly taken from the frame itself, which keeps the tests independent of
 * exact layout numbers. The last test loads the layout without an overlay.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "engine/scene/Time.h"
#include "sdk/sim/AdOverlay.h"

namespace sdk::testing {
namespace {

using sim::AdCardOptions;
using sim::AdFormat;
using sim::CardState;

class AdOverlayTest : public KitTest {
 protected:
  // By default the card plays for 15 seconds and offers its close button after 5. The closed
  // handler ignores its argument, so the log does not tell how a card was closed.
  sim::AdOverlay::Handle ShowCard(double duration = 15, double closeAfter = 5) {
    sim::AdCardEvents e;
    e.tapped = [this] { log.Add("tapped"); };
    e.countdownFinished = [this] { log.Add("finished"); };
    e.closed = [this](bool) { log.Add("closed"); };
    return overlay().ShowCard({AdFormat::RewardedVideo, duration, closeAfter, false, false}, e);
  }
  // With refused set, a tap on the dislike button reports a refusal instead of opening the dialog.
  sim::AdOverlay::Handle ShowBanner(bool dislike, bool refused = false) {
    sim::AdBannerOptions options;
    options.widthDp = 10000;  // wider than any screen: clamped to it
    options.heightDp = 40;
    options.hasDislikeButton = dislike;
    options.dislikeRefused = refused;
    sim::AdBannerEvents e;
    e.tapped = [this] { log.Add("banner tapped"); };
    e.dislikeSelected = [this](int index, const std::string& reason) {
      log.Add("selected " + std::to_string(index) + " " + reason);
    };
    e.dislikeCancelled = [this] { log.Add("cancelled"); };
    e.dislikeRefused = [this] { log.Add("refused"); };
    return overlay().ShowBanner(options, e);
  }
  // Uses at(0), which throws when there is no banner, so a missing banner fails the test instead
  // of being read out of range.
  sim::BannerFace Banner() { return overlay().CurrentFrame().banners.at(0); }
};

TEST_F(AdOverlayTest, ACardSwallowsEveryTapAndOnlyTheVisibleCloseButtonClosesIt) {
  EXPECT_FALSE(TapMiddle()) << "nothing on screen: the tap is the game's";
  ShowCard();
  sim::ScreenSize screen = overlay().screenSize();
  // Four columns by three rows make 12 taps. The early tap on the close button's spot is the 13th
  // that the count below expects; the tap that really closes the card is logged as closed, not as
  // tapped. The factor 0.99 keeps the last column and row inside the screen.
  for (float fx : {0.f, 0.25f, 0.5f, 0.99f})
    for (float fy : {0.f, 0.5f, 0.99f}) EXPECT_TRUE(overlay().Tap(fx * screen.width, fy * screen.height));
  EXPECT_TRUE(TapClose()) << "the close button's spot is swallowed too before the button shows";
  EXPECT_TRUE(overlay().isCovered());
  RunFor(5);
  EXPECT_TRUE(TapClose());
  EXPECT_FALSE(overlay().isCovered());
  EXPECT_EQ(log.Count("tapped"), 13u);
  EXPECT_EQ(log.Count("closed"), 1u);
  EXPECT_FALSE(TapMiddle());
}

TEST_F(AdOverlayTest, TheCountdownRunsOnUnscaledTimeWhileTheGameIsFrozen) {
  engine::Time::SetTimeScale(0);
  ShowCard(3, 1);
  // After 1.5 of 3 seconds, 1.5 remain and the text shows 2, so the countdown rounds up. The close
  // button was due after 1 second.
  RunFor(1.5);
  EXPECT_DOUBLE_EQ(engine::Time::time(), 0) << "the game stood still";
  const sim::CardFace face = overlay().CurrentFrame().cards.at(0);
  EXPECT_EQ(face.countdownText, "2");
  EXPECT_TRUE(face.closeButtonVisible);
  // Brings the total to 3.1 seconds, a little past the end, so that small rounding in the frame
  // steps cannot leave the card unfinished.
  RunFor(1.6);
  EXPECT_EQ(log.Count("finished"), 1u);
  EXPECT_TRUE(overlay().CurrentFrame().cards.at(0).rewardEarned);
}

TEST_F(AdOverlayTest, OnlyTheTopCardPlaysAndTakesTaps) {
  // The first card plays 2 of its 10 seconds and then waits under the second one, so it still
  // shows 8 after 3 more seconds; had it kept playing it would show 5. The frame lists cards from
  // the bottom up.
  ShowCard(10, 1);
  RunFor(2);
  ShowCard(10, 5);
  RunFor(3);
  auto cards = overlay().CurrentFrame().cards;
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].countdownText, "8") << "the covered card waited";
  TapClose();
  EXPECT_EQ(overlay().CurrentFrame().cards.size(), 2u)
      << "the top card's close button is not there yet, whatever the one below shows";
  // The top card has played 3 seconds so far; 2 more reach the 5 after which its close button
  // appears.
  RunFor(2);
  TapClose();
  ASSERT_EQ(overlay().CurrentFrame().cards.size(), 1u);
  EXPECT_TRUE(TapClose()) << "the one below takes taps again";
  EXPECT_FALSE(overlay().isCovered());
}

TEST_F(AdOverlayTest, RemovingACardReportsNothing) {
  auto card = ShowCard();
  overlay().RemoveCard(card);
  // Twenty seconds outlast the card's 15, so a countdown that survived the removal would log its
  // end here.
  RunFor(20);
  EXPECT_FALSE(overlay().isCovered());
  EXPECT_EQ(log.Names(), std::vector<std::string>{});
}

TEST_F(AdOverlayTest, BannersSitAtTheBottomAndTakeOnlyTheirOwnTaps) {
  for (sim::ScreenSize screen : {sim::ScreenSize{1920, 1080}, sim::ScreenSize{2400, 1080}, sim::ScreenSize{1280, 720}}) {
    overlay().SetScreenSize(screen);
    auto banner = ShowBanner(false);
    sim::ScreenRect area = Banner().area;
    EXPECT_FLOAT_EQ(area.bottom(), screen.height);
    EXPECT_FLOAT_EQ(area.width, screen.width) << "clamped to the screen";
    // The banner's 40 dp are measured against a screen height of 360 dp, a ninth of it: 120 pixels
    // on a height of 1080 and 80 on 720.
    EXPECT_NEAR(area.height / screen.height, 40.0 / 360.0, 1e-4) << "the same share of every screen";
    EXPECT_TRUE(overlay().Tap(area.x + 1, area.y + 1));
    EXPECT_FALSE(overlay().Tap(area.x + 1, area.y - 1)) << "just above the banner is the game's";
    // Banner() reads the first banner in the frame, so the old one must go before the next screen
    // size is tried.
    overlay().RemoveBanner(banner);
  }
  EXPECT_EQ(log.Count("banner tapped"), 3u);
}

TEST_F(AdOverlayTest, TheDislikeButtonOpensADialogWhoseRowsChooseAndOutsideCancels) {
  ShowBanner(true);
  sim::ScreenRect dislike = Banner().dislikeButton;
  ASSERT_GT(dislike.width, 0);
  EXPECT_FLOAT_EQ(dislike.right(), Banner().area.right());
  EXPECT_TRUE(overlay().Tap(dislike.x + 1, dislike.y + 1));
  auto dialog = overlay().CurrentFrame().dislikeDialog;
  ASSERT_TRUE(dialog);
  ASSERT_GE(dialog->rows.size(), 2u);
  // Takes the second row, since a dialog that reported index 0 for any row would pass with the
  // first.
  sim::ScreenRect row = dialog->rows[1];
  EXPECT_TRUE(overlay().Tap(row.x + 1, row.y + 1));
  EXPECT_FALSE(overlay().isDislikeDialogOpen());
  // Compares with the reason the dialog itself carried, so the layout's wording can change without
  // breaking the test.
  EXPECT_EQ(log.Names().back(), "selected 1 " + dialog->reasons[1]);

  // Opens the dialog a second time; the banner has not moved, so the button's rectangle still
  // holds.
  overlay().Tap(dislike.x + 1, dislike.y + 1);
  EXPECT_TRUE(overlay().Tap(1, 1)) << "a tap outside the dialog cancels it and is still swallowed";
  EXPECT_EQ(log.Names().back(), "cancelled");
  EXPECT_EQ(overlay().bannerCount(), 1u) << "disliking leaves the banner: removing it is the game's call";
}

TEST_F(AdOverlayTest, ARefusedDislikeDialogDoesNotOpen) {
  ShowBanner(true, true);
  sim::ScreenRect dislike = Banner().dislikeButton;
  overlay().Tap(dislike.x + 1, dislike.y + 1);
  EXPECT_FALSE(overlay().isDislikeDialogOpen());
  EXPECT_EQ(log.Names(), std::vector<std::string>({"refused"}));
}

TEST_F(AdOverlayTest, ACardCoversBannersAndTheirDialog) {
  ShowBanner(true);
  sim::ScreenRect area = Banner().area;
  ShowCard();
  overlay().Tap(area.x + 1, area.y + 1);
  // The tap landed on the banner's area, yet the card's word is the sole entry: a tap taken by the
  // card does not also reach what lies under it.
  EXPECT_EQ(log.Names(), std::vector<std::string>({"tapped"}));
}

// Copies the frames it is handed into a vector owned by the test, because the overlay takes
// ownership of the view itself. The vector is held by reference and must outlive the last Present
// call.
class RecordingView : public sim::AdOverlayView {
 public:
  explicit RecordingView(std::vector<sim::OverlayFrame>& frames) : frames_(frames) {}
  void Present(const sim::OverlayFrame& frame) override { frames_.push_back(frame); }

 private:
  std::vector<sim::OverlayFrame>& frames_;
};

TEST_F(AdOverlayTest, TheViewIsHandedEveryFrameIncludingEmptyOnes) {
  std::vector<sim::OverlayFrame> frames;
  overlay().SetView(std::make_unique<RecordingView>(frames));
  Frames(2);
  ShowCard(2, 1);
  RunFor(1);
  // Two empty frames before the card and at least one with it make three. The last one shows a
  // 2-second card after 1 second, hence the text 1.
  ASSERT_GE(frames.size(), 3u);
  EXPECT_TRUE(frames[0].empty());
  EXPECT_EQ(frames.back().cards.at(0).countdownText, "1");
  EXPECT_TRUE(frames.back().cards.at(0).closeButtonVisible);
}

TEST(OverlayLayout, TheShippedLayoutLoadsAndAMissingOneFallsBackToCloseAnywhere) {
  std::string error;
  auto layout = sim::OverlayLayout::Load(sim::OverlayLayout::DefaultFile(), error);
  ASSERT_TRUE(layout) << error;
  sim::ScreenSize screen = layout->defaultScreen();
  sim::ScreenRect close = layout->CloseButton(screen);
  EXPECT_GE(close.width, 48 * layout->PixelsPerDp(screen)) << "a control a finger can hit";
  EXPECT_LE(close.right(), screen.width);
  EXPECT_GE(close.y, 0);
  EXPECT_FALSE(layout->dislikeReasons().empty());

  EXPECT_FALSE(sim::OverlayLayout::Load("/nonexistent/simulated-ads.json", error));
  EXPECT_NE(error.find("/nonexistent/simulated-ads.json"), std::string::npos);
  sim::OverlayLayout fallback = sim::OverlayLayout::Fallback();
  // Without a layout file the close button fills the whole 800 by 600 screen, so a card can still
  // be closed.
  EXPECT_EQ(fallback.CloseButton({800, 600}), (sim::ScreenRect{0, 0, 800, 600}));
}

}  // namespace
}  // namespace sdk::testing
