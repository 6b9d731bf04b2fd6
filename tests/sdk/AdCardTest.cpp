/*
 * Checks the life of a simulated ad card by driving it with made-up time. Each test builds a card
 * through the fixture, calls Begin, moves it on with Advance and then compares its state and the
 * recorded callbacks. The callbacks all append to one list of names, so the tests check order and
 * repetition as well as occurrence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/sim/AdCard.h"

namespace sdk::sim {
namespace {

class AdCardTest : public ::testing::Test {
 protected:
  std::vector<std::string> events;

  // The callbacks capture the fixture, so a card must not outlive it; the tests keep theirs as
  // local variables.
  AdCard Make(AdCardOptions options) {
    AdCardEvents e;
    e.shown = [this] { events.push_back("shown"); };
    e.videoError = [this] { events.push_back("error"); };
    e.countdownFinished = [this] { events.push_back("finished"); };
    e.tapped = [this] { events.push_back("tapped"); };
    e.closed = [this](bool watched) { events.push_back(watched ? "closed watched" : "closed early"); };
    return AdCard(options, e);
  }
  // By default a 15 second video whose close button comes after 5. Tests switch on autoClose or
  // playbackFails by name afterwards.
  static AdCardOptions Rewarded(double duration = 15, double closeAfter = 5) {
    return {AdFormat::RewardedVideo, duration, closeAfter, false, false};
  }
};

// The text is the time left, rounded up: after 4.9 s, 10.1 s remain and it reads 11; after 14.5 s
// it reads 1, and at the end it is empty.
TEST_F(AdCardTest, GoesThroughItsStatesAndCountsDownInWholeSeconds) {
  AdCard card = Make(Rewarded());
  card.Begin();
  struct Step {
    double advance;
    CardState state;
    const char* text;
  } steps[] = {
      {0, CardState::Countdown, "15"},       {0.5, CardState::Countdown, "15"},
      {0.5, CardState::Countdown, "14"},     {3.9, CardState::Countdown, "11"},
      {0.1, CardState::CloseAvailable, "10"}, {9.5, CardState::CloseAvailable, "1"},
      {0.5, CardState::CloseAvailable, ""},  {100, CardState::CloseAvailable, ""},
  };
  // Begin alone leaves the card in Showing; the first Advance, even by 0, starts the countdown.
  EXPECT_EQ(card.state(), CardState::Showing);
  double at = 0;
  for (const Step& s : steps) {
    card.Advance(s.advance);
    at += s.advance;
    EXPECT_EQ(card.state(), s.state) << "at " << at << " s";
    EXPECT_EQ(card.countdownText(), s.text) << "at " << at << " s";
    EXPECT_EQ(card.closeButtonVisible(), s.state == CardState::CloseAvailable) << "at " << at << " s";
  }
  EXPECT_EQ(events, std::vector<std::string>({"shown", "finished"})) << "the end is reported once";
}

TEST_F(AdCardTest, TheCloseButtonDoesNothingBeforeItShows) {
  AdCard card = Make(Rewarded());
  card.Begin();
  card.Advance(4.9);
  EXPECT_FALSE(card.TapClose());
  card.Advance(0.1);
  EXPECT_TRUE(card.TapClose());
  EXPECT_EQ(card.state(), CardState::Closed);
  EXPECT_EQ(events.back(), "closed early") << "closed before the countdown's end";
}

TEST_F(AdCardTest, TheEndIsReportedBeforeTheCloseEvenWithinOneFrame) {
  AdCardOptions options = Rewarded(2, 1);
  options.autoClose = true;
  AdCard card = Make(options);
  card.Begin();
  card.Advance(0.25);  // Frames longer than the whole video still keep the order
  // This one step goes from 0.25 to 5.25 s, past the close time at 1 and the end at 2, so both
  // events fall into the same call.
  card.Advance(5);
  EXPECT_EQ(events, std::vector<std::string>({"shown", "finished", "closed watched"}));
  card.Advance(1);
  card.TapBody();
  EXPECT_EQ(events.size(), 3u) << "a closed card reports nothing more";
}

// The button appears at the earlier of the two times, here 3 s and not 10.
TEST_F(AdCardTest, ACloseButtonLaterThanTheVideoAppearsAtItsEnd) {
  AdCard card = Make(Rewarded(3, 10));
  card.Begin();
  card.Advance(2.9);
  EXPECT_FALSE(card.closeButtonVisible());
  card.Advance(0.1);
  EXPECT_TRUE(card.closeButtonVisible());
}

TEST_F(AdCardTest, BrokenPlaybackReportsAnErrorAndCanBeClosedAtOnceWithoutAnEnd) {
  AdCardOptions options = Rewarded();
  options.playbackFails = true;
  AdCard card = Make(options);
  card.Begin();
  EXPECT_TRUE(card.closeButtonVisible());
  EXPECT_EQ(card.countdownText(), "");
  // Far beyond the 15 seconds, yet no "finished" may follow an error, and the close counts as
  // early.
  card.Advance(60);
  EXPECT_TRUE(card.TapClose());
  EXPECT_EQ(events, std::vector<std::string>({"shown", "error", "closed early"}));
}

// Unlike TapClose, Dismiss ends in Closed without calling the closed callback, and later time
// brings no "finished" either.
TEST_F(AdCardTest, DismissingReportsNothing) {
  AdCard card = Make(Rewarded());
  card.Begin();
  card.Dismiss();
  card.Advance(20);
  EXPECT_EQ(card.state(), CardState::Closed);
  EXPECT_EQ(events, std::vector<std::string>({"shown"}));
}

}  // namespace
}  // namespace sdk::sim
