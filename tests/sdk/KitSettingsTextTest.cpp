/*
 * Checks the parser that reads ad kit settings from a text of key=value items separated by commas.
 * Apply works on settings the caller already has: it changes the keys that are given and returns
 * an empty string, or returns a reason and leaves all of them as they were.
 */
#include <gtest/gtest.h>

#include "sdk/sim/KitSettingsText.h"

namespace sdk::sim {
namespace {

TEST(KitSettingsText, UnderstandsEveryKey) {
  KitSettings s;
  std::string error = KitSettingsText::Apply(
      "fill=0.25,seed=9,latency=1.5,fail=2:Network error,events=main,worker=manual,duration=30,"
      "close-after=3,auto-close=yes,playback-fails=yes,reward-deliveries=2,close-deliveries=0,"
      "express-loads=yes,express-count=0,dislike-refused=yes,app=yes",
      s);
  ASSERT_EQ(error, "");
  // A number given for fill selects Ratio and becomes the ratio itself, here 0.25.
  EXPECT_EQ(s.fill, Fill::Ratio);
  EXPECT_DOUBLE_EQ(s.fillRatio, 0.25);
  EXPECT_EQ(s.fillSeed, 9u);
  EXPECT_DOUBLE_EQ(s.loadLatencySeconds, 1.5);
  // The part before the colon is the error code and the rest is the message. ASSERT protects the
  // dereference that follows.
  ASSERT_TRUE(s.loadFailure);
  EXPECT_EQ(*s.loadFailure, (LoadError{2, "Network error"}));
  EXPECT_EQ(s.deliveryThread, DeliveryThread::Main);
  EXPECT_EQ(s.workerMode, WorkerMode::Manual);
  EXPECT_DOUBLE_EQ(s.adSeconds, 30);
  EXPECT_DOUBLE_EQ(s.closeButtonAfterSeconds, 3);
  EXPECT_TRUE(s.autoClose && s.playbackFails && s.expressVideoLoads && s.dislikeRefused);
  EXPECT_EQ(s.rewardDeliveries, 2);
  EXPECT_EQ(s.closeDeliveries, 0);
  EXPECT_EQ(s.expressAdCount, 0);
  EXPECT_TRUE(s.advertisedApp);
}

TEST(KitSettingsText, KeysNotGivenKeepTheirValues) {
  KitSettings s;
  s.adSeconds = 9;
  // The empty item between the two commas is skipped, and fail without a colon leaves the message
  // empty.
  ASSERT_EQ(KitSettingsText::Apply("fill=never,,fail=5", s), "");
  EXPECT_EQ(s.fill, Fill::Never);
  EXPECT_DOUBLE_EQ(s.adSeconds, 9);
  EXPECT_EQ(*s.loadFailure, (LoadError{5, ""}));
  ASSERT_EQ(KitSettingsText::Apply("", s), "");
}

TEST(KitSettingsText, RefusesBadItemsWithAReasonAndChangesNothing) {
  struct Case {
    const char* text;
    const char* reasonPart;
  } cases[] = {
      {"fill=sometimes", "always, never or a ratio"}, {"fill=1.5", "ratio from 0 to 1"},
      {"latency=-1", "seconds"},                     {"latency=soon", "seconds"},
      {"events=ui", "kit or main"},                  {"fail=oops", "error code"},
      {"reward-deliveries=-2", "count"},             {"colour=red", "unknown ad kit setting \"colour\""},
      {"autoclose", "not key=value"},                {"seed=-1", "whole number"},
  };
  for (const Case& c : cases) {
    KitSettings s;
    // A valid item comes before the bad one. If values were stored while reading, the duration
    // would end up as 99 instead of the default 15.
    std::string error = KitSettingsText::Apply(std::string("duration=99,") + c.text, s);
    EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.text << " gave: " << error;
    EXPECT_DOUBLE_EQ(s.adSeconds, 15) << c.text << ": a refused text must change nothing";
  }
}

}  // namespace
}  // namespace sdk::sim
