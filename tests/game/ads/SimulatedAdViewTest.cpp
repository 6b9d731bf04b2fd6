/*
 * Checks the drawn form of the simulated advertisements: that what is on screen matches the
 * overlay's own geometry and texts, and that touches go to the advertisement or to the game, never
 * to both. The fixture installs the drawn overlay and puts a button the size of the screen beneath
 * it, whose counter tells which taps got through. Tests load an advertisement through a network
 * adapter, advance frames, look up the drawn parts by name and compare them with the layout or
 * with the overlay's current frame.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/SimulatedAdView.h"
#include "game/ads/SimulatedAds.h"
#include "game/level/ButtonControl.h"
#include "sdk/first/AdRequest.h"
#include "sdk/first/RewardedAd.h"

namespace game::testing {
namespace {

// The game as it runs: the drawn overlay installed, and a level's full-screen button below it
// that counts the taps that reach the game.
class SimulatedAdViewTest : public AdsTest {
 protected:
  // Taps and key presses that reached the game's button; a count that stays the same means the
  // overlay took them.
  int gameTaps = 0;

  void SetUp() override {
    AdsTest::SetUp();
    // Install returns an error text, so an empty string means success. The last argument is false
    // here because these tests tap the close button themselves.
    ASSERT_EQ(SimulatedAds::Install({"worker=manual", "worker=manual", false}), "");
    engine::GameObject* canvas = engine::GameObject::Create("HUD");
    canvas->AddComponent<engine::RectTransform>();
    // A high order for a game canvas, so the overlay has to sort above 100 to be on top.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 100;
    engine::GameObject* button = gameButton = engine::GameObject::Create("Everything", canvas);
    auto* rect = button->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners and no extra size stretch the button over the whole canvas, so a
    // touch anywhere lands on it unless something above takes it.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++gameTaps; });
  }

  // The drawn overlay's canvas (built the first time something shows), or a part of it.
  engine::GameObject* View(const std::string& path) {
    // Null until something has been shown; an empty path gives the canvas itself.
    engine::GameObject* root = engine::GameObject::Find("AdOverlay");
    return root && !path.empty() ? root->FindChild(path) : root;
  }
  // The first visible copy of a template in a container.
  engine::GameObject* Shown(const std::string& container, size_t index = 0) {
    engine::GameObject* parent = View(container);
    size_t seen = 0;
    // Skips hidden children and the fixed parts "Shade" and "Dialog". The counter moves only when
    // the earlier conditions hold, so index counts visible copies, not children: index 1 is the
    // second visible one.
    for (size_t i = 0; parent && i < parent->childCount(); ++i)
      if (parent->child(i)->activeSelf() && parent->child(i)->name != "Shade" && parent->child(i)->name != "Dialog" &&
          seen++ == index)
        return parent->child(i);
    return nullptr;
  }
  static bool Visible(engine::GameObject* parent, const char* child) {
    // A part that does not exist counts as not visible, and one under a closed parent does too,
    // since the whole chain has to be active.
    engine::GameObject* c = parent ? parent->FindChild(child) : nullptr;
    return c && c->activeInHierarchy();
  }
  static std::string TextOf(engine::GameObject* parent, const char* child) {
    // Gives an empty text when the parent, the child or its text component is missing, so a wrong
    // name fails the comparison instead of crashing.
    engine::GameObject* c = parent ? parent->FindChild(child) : nullptr;
    auto* text = c ? c->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "";
  }
  // A finger on the screen at a point of the overlay (pixels from the top left), as the window
  // reports it (from the bottom left).
  void Touch(float x, float yFromTop) {
    // Flips the vertical axis: on a screen 1080 high, a point 1075 from the top is 5 from the
    // bottom.
    glm::vec2 at(x, static_cast<float>(engine.Get<engine::Screen>().height()) - yFromTop);
    engine.Get<engine::Input>().QueuePointer({engine::PointerPhase::Down, 0, at, nullptr});
    // Press and release are handled in separate frames, as a real tap would be.
    Frames(1);
    engine.Get<engine::Input>().QueuePointer({engine::PointerPhase::Up, 0, at, nullptr});
    Frames(1);
  }
  // Touches the middle; a rectangle of zero size stands for a single point.
  void Touch(const sdk::sim::ScreenRect& r) { Touch(r.x + r.width / 2, r.y + r.height / 2); }
  // A keyboard shortcut's press of the game's button.
  void PressByKey() {
    // Names the button as the target instead of relying on the position, so covering the button is
    // not enough to stop it: the overlay has to hold back such presses as well.
    engine.Get<engine::Input>().QueuePointer({engine::PointerPhase::Down, 7, {0, 0}, gameButton});
    Frames(1);
    engine.Get<engine::Input>().QueuePointer({engine::PointerPhase::Up, 7, {0, 0}, gameButton});
    Frames(1);
  }
  engine::GameObject* gameButton = nullptr;
  // Where a drawn piece sits, in the overlay's pixels from the top left.
  sdk::sim::ScreenRect Drawn(engine::GameObject* piece) {
    // As used below, corner 0 is bottom left, 1 top left and 2 top right, measured from the bottom
    // of the screen. A full card on 1920 by 1080 has corners (0, 0), (0, 1080) and (1920, 1080),
    // which gives {0, 0, 1920, 1080}.
    glm::vec2 corners[4];
    piece->GetComponent<engine::RectTransform>()->ScreenCorners(corners);
    float height = static_cast<float>(engine.Get<engine::Screen>().height());
    return {corners[0].x, height - corners[1].y, corners[2].x - corners[0].x, corners[1].y - corners[0].y};
  }
  static void ExpectSameRect(const sdk::sim::ScreenRect& a, const sdk::sim::ScreenRect& b) {
    // Half a pixel of tolerance absorbs the rounding of scaled layouts.
    EXPECT_NEAR(a.x, b.x, 0.5);
    EXPECT_NEAR(a.y, b.y, 0.5);
    EXPECT_NEAR(a.width, b.width, 0.5);
    EXPECT_NEAR(a.height, b.height, 0.5);
  }
};

TEST_F(SimulatedAdViewTest, ARewardedCardCoversEverythingCountsDownOnUnscaledTimeAndTakesEveryTap) {
  Selection(ADType::Admob);
  GoogleAdManager* google = Google();
  Settle();
  // Proves that the button does receive taps, without which the unchanged counts below would mean
  // nothing.
  Touch(960, 540);
  ASSERT_EQ(gameTaps, 1) << "without an advertisement the game gets its taps";

  engine::Time::SetTimeScale(0);  // the game is paused under the advertisement
  google->adType = AdType::coin;
  google->ShowRewardedAd();
  Frames(2);
  engine::GameObject* card = Shown("Cards");
  ASSERT_TRUE(card);
  EXPECT_GT(View("")->GetComponent<engine::Canvas>()->sortingOrder, 100) << "above every game canvas";
  ExpectSameRect(Drawn(card), {0, 0, 1920, 1080});
  EXPECT_TRUE(Visible(card, "RewardedTitle"));
  EXPECT_FALSE(Visible(card, "InterstitialTitle"));
  EXPECT_EQ(TextOf(card, "RewardCountdown"), "Reward in 15 s");
  EXPECT_FALSE(Visible(card, "Close"));

  // The centre, the lower left corner, and the place where the close button will appear later;
  // touching that last one early must not close the card.
  for (sdk::sim::ScreenRect at : {sdk::sim::ScreenRect{960, 540, 0, 0}, sdk::sim::ScreenRect{5, 1075, 0, 0},
                                  overlay().layout().CloseButton(overlay().screenSize())})
    Touch(at);
  EXPECT_EQ(gameTaps, 1) << "no tap on the card reaches the game";
  EXPECT_TRUE(overlay().isCovered()) << "the close button is not there yet";
  PressByKey();
  EXPECT_EQ(gameTaps, 1) << "nor a key bound to a button";

  // With the game's time scale at 0 the countdown still falls from 15 to 10, so it runs on
  // unscaled time.
  RunFor(kCloseAfter);
  EXPECT_TRUE(Visible(card, "Close"));
  ExpectSameRect(Drawn(card->FindChild("Close")), overlay().layout().CloseButton(overlay().screenSize()));
  EXPECT_EQ(TextOf(card, "RewardCountdown"), "Reward in 10 s");

  // The remainder of the video, so the reward falls due while the card is still open and
  // untouched.
  RunFor(kAdSeconds - kCloseAfter);
  EXPECT_TRUE(Visible(card, "RewardEarned")) << "the reward comes at the end of the countdown, before the close";
  EXPECT_FALSE(Visible(card, "RewardCountdown"));
  EXPECT_TRUE(overlay().isCovered());

  // The game's button lies under this point too, so the tap that closes the card must not also
  // count as a tap on the game.
  Touch(overlay().layout().CloseButton(overlay().screenSize()));
  Frames(2);
  EXPECT_FALSE(overlay().isCovered());
  EXPECT_EQ(Shown("Cards"), nullptr);
  EXPECT_EQ(gameTaps, 1) << "the closing tap is the advertisement's too";
  Touch(960, 540);
  EXPECT_EQ(gameTaps, 2);
  PressByKey();
  EXPECT_EQ(gameTaps, 3);
  engine::Time::SetTimeScale(1);
}

TEST_F(SimulatedAdViewTest, TheCardFitsAScreenOfAnotherSize) {
  // Changed before anything is shown, so the card is laid out for the smaller screen.
  engine.Get<engine::Screen>().SetSize(1280, 720);
  Selection(ADType::Admob);
  GoogleAdManager* google = Google();
  Settle();
  google->ShowRewardedAd();
  RunFor(kCloseAfter + 0.1);
  engine::GameObject* card = Shown("Cards");
  ASSERT_TRUE(card);
  EXPECT_EQ(overlay().screenSize(), (sdk::sim::ScreenSize{1280, 720}));
  ExpectSameRect(Drawn(card), {0, 0, 1280, 720});
  sdk::sim::ScreenRect close = overlay().layout().CloseButton({1280, 720});
  ExpectSameRect(Drawn(card->FindChild("Close")), close);
  // The touch goes through the game's input at the new height, so it hits only if drawing and tap
  // handling agree on the size.
  Touch(close);
  Frames(2);
  EXPECT_FALSE(overlay().isCovered()) << "taps are read on the same screen";
  engine.Get<engine::Screen>().SetSize(1920, 1080);
}

TEST_F(SimulatedAdViewTest, AnInterstitialCardShowsItsOwnTitleAndASimpleCountdown) {
  Selection(ADType::Admob);
  GoogleAdManager* google = Google();
  Settle();
  google->ShowInterstitialAd();
  Settle();
  engine::GameObject* card = Shown("Cards");
  ASSERT_TRUE(card);
  // Both titles and both countdowns belong to the same card, so the rewarded pair has to be hidden
  // as well as the other shown.
  EXPECT_TRUE(Visible(card, "InterstitialTitle"));
  EXPECT_FALSE(Visible(card, "RewardedTitle"));
  EXPECT_TRUE(Visible(card, "Countdown"));
  EXPECT_FALSE(Visible(card, "RewardCountdown"));
  EXPECT_EQ(TextOf(card, "Countdown"), "15 s");
}

TEST_F(SimulatedAdViewTest, TheSecondNetworksBannerSitsAtTheBottomAndItsDislikeDialogRemovesIt) {
  Selection(ADType::Pangle);
  PangolinController* pangle = Pangle();
  Settle();
  pangle->LoadExpressBannerAd();
  Settle();
  Frames(2);
  engine::GameObject* banner = Shown("Banners");
  ASSERT_TRUE(banner);
  // A copy, so the areas can still be used for touches after the frame has moved on.
  const sdk::sim::BannerFace face = overlay().CurrentFrame().banners.at(0);
  ExpectSameRect(Drawn(banner), face.area);
  ASSERT_TRUE(Visible(banner, "Dislike"));
  ExpectSameRect(Drawn(banner->FindChild("Dislike")), face.dislikeButton);
  EXPECT_NE(TextOf(banner, "Label").find("(1/3)"), std::string::npos) << TextOf(banner, "Label");

  // Near the left edge, so that the touch lands on the banner itself and not on its dislike
  // button.
  Touch(face.area.x + 20, face.area.y + face.area.height / 2);
  EXPECT_EQ(gameTaps, 0) << "a tap on the banner is the banner's";
  Touch(960, 300);
  EXPECT_EQ(gameTaps, 1) << "the rest of the screen is the game's";

  Touch(face.dislikeButton);
  ASSERT_TRUE(overlay().isDislikeDialogOpen());
  EXPECT_TRUE(View("Dislike/Dialog")->activeSelf());
  const sdk::sim::DislikeDialogFace dialog = *overlay().CurrentFrame().dislikeDialog;
  // Row i on screen has to carry reason i, since the tap below picks a reason by its position.
  for (size_t i = 0; i < dialog.reasons.size(); ++i) {
    engine::GameObject* row = Shown("Dislike", i);
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(TextOf(row, "Label"), dialog.reasons[i]);
  }
  Touch(dialog.rows.at(0));
  Frames(3);
  EXPECT_EQ(overlay().bannerCount(), 0u);
  EXPECT_EQ(Shown("Banners"), nullptr);
  EXPECT_FALSE(View("Dislike/Dialog")->activeSelf());
  // Shown passes over the shade and the dialog box, so null here means that no reason row is left
  // visible.
  EXPECT_EQ(Shown("Dislike"), nullptr);
  // Still the one tap from above the banner: neither the dislike button nor the reason row let a
  // touch through.
  EXPECT_EQ(gameTaps, 1);
}

TEST_F(SimulatedAdViewTest, TheFirstNetworksBannerHasNoDislikeButton) {
  Selection(ADType::Admob);
  GoogleAdManager* google = Google();
  google->showBanner = true;
  // Allows several latencies, as the banner is only asked for by the flag and then has to load.
  RunFor(4 * kLatency);
  engine::GameObject* banner = Shown("Banners");
  ASSERT_TRUE(banner);
  EXPECT_FALSE(Visible(banner, "Dislike"));
  sdk::sim::ScreenRect area = Drawn(banner);
  EXPECT_NEAR(area.width, 1920, 0.5) << "a smart banner spans the screen";
  EXPECT_NEAR(area.bottom(), 1080, 0.5);
}

TEST_F(SimulatedAdViewTest, RunsWithNobodyToTapCloseTheirAdvertisementsThemselves) {
  // Installs again over the fixture's setup, this time closing by itself, and does so before the
  // adapter exists.
  ASSERT_EQ(SimulatedAds::Install({"worker=manual", "worker=manual", true}), "");
  Selection(ADType::Admob);
  GoogleAdManager* google = Google();
  Settle();
  engine::GameObject::Create("HUD")->AddComponent<ButtonControl>();  // the level's retry pays `again`
  google->adType = AdType::again;
  google->ShowRewardedAd();
  // No touch follows; the half second past the end covers the automatic close and the payout.
  RunFor(kAdSeconds + 0.5);
  EXPECT_FALSE(overlay().isCovered());
  EXPECT_EQ(Loaded(), std::vector<std::string>{"5"}) << "watched to its end, so it paid";
  EXPECT_TRUE(music->isPlaying());

  // A bad setting comes back as text naming the kit and the setting. The valid setting before it
  // raises no complaint, so the message is about fill alone.
  EXPECT_EQ(SimulatedAds::Install({"auto-close=no,fill=half", "", true}),
            "first ad kit: ad kit setting fill takes always, never or a ratio from 0 to 1");
}

}  // namespace
}  // namespace game::testing
