// The home hub's add-currency videos through the first network's stand-in kit: the add button
// opens its panel, the panel's video button plays a video, and only a video watched to its end
// pays its currency onto the saved total and the counter.
#include <string>

#include "VideoFlowTest.h"

namespace game::testing {
namespace {

struct Currency {
  const char* name;
  const char* counter;  // the counter's group on the canvas, whose child "add" opens the panel
  const char* panel;
  std::string_view key;
  int perVideo;
};

class HubVideoFlowTest : public VideoFlowTest, public ::testing::WithParamInterface<Currency> {};

TEST_P(HubVideoFlowTest, OnlyAVideoWatchedToTheEndPays) {
  const Currency& currency = GetParam();
  save().SetInt(keys::kStoryStage, 2);
  save().SetInt(currency.key, 300);
  Launch();
  ASSERT_TRUE(WaitForScene("HomeOne"));
  TapAt(CentreOf(std::string("Canvas/") + currency.counter + "/add"));
  ASSERT_TRUE(Shown(std::string("Canvas/") + currency.panel));

  const std::string video = std::string("Canvas/") + currency.panel + "/Card/Video";
  CloseAVideoEarly(video);
  EXPECT_EQ(save().GetInt(currency.key), 300) << "closed early: nothing paid";
  EXPECT_EQ(TextAt(std::string("Canvas/") + currency.counter + "/Text"), "300");

  WatchAVideoToItsEnd(video);
  RunFor(0.5);
  EXPECT_EQ(save().GetInt(currency.key), 300 + currency.perVideo);
  EXPECT_EQ(TextAt(std::string("Canvas/") + currency.counter + "/Text"), std::to_string(300 + currency.perVideo));
  EXPECT_TRUE(Shown(std::string("Canvas/") + currency.panel)) << "the panel stays open for another video";
}

INSTANTIATE_TEST_SUITE_P(Currencies, HubVideoFlowTest,
                         ::testing::Values(Currency{"Fertilizer", "fertilizer", "AddFertilizerPanel", keys::kFertilizer, 200},
                                           Currency{"Heart", "heart", "AddHeartPanel", keys::kHeart, 50}),
                         [](const ::testing::TestParamInfo<Currency>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
