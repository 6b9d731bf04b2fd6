/*
 * Checks the command line parser on whole lines written as a player would type them. Split turns a
 * line into arguments, ParseOptions returns options together with an error text, and an empty
 * error means the line was accepted. The tests cover accepted values, refused lines with their
 * reasons, and the defaults that depend on which other options are present.
 */
#include <gtest/gtest.h>

#include "game/Options.h"

namespace game {
namespace {

// Cuts at single spaces and knows no quoting, so no argument in these tests can contain a space.
// Two spaces in a row would give an empty argument, while one trailing space adds nothing. For the
// last word find returns npos, and substr stops at the end of the line.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < line.size()) {
    size_t space = line.find(' ', at);
    out.push_back(line.substr(at, space - at));
    at = space == std::string::npos ? line.size() : space + 1;
  }
  return out;
}

TEST(Options, UnderstandsEveryOption) {
  ParseResult r = ParseOptions(Split(
      "--save-dir /tmp/s --language zh --ad-config http://127.0.0.1:5000 --headless --scene HomeOne "
      "--autoplay 12 --then home --screenshot shot.png --at 2.5 --quit-after 30 --verbose --fullscreen "
      "--ad-kit-first fill=0.5,latency=2 --ad-kit-second events=main,dislike-refused=yes "
      "--now 2027-01-05T23:59:00"));
  // The error is asserted first, since the options, and the optionals dereferenced below, are only
  // worth reading after a successful parse.
  ASSERT_EQ(r.error, "");
  const Options& o = r.options;
  EXPECT_EQ(o.saveDir, "/tmp/s");
  EXPECT_EQ(o.language, "zh");
  EXPECT_EQ(o.adConfigUrl, "http://127.0.0.1:5000");
  EXPECT_TRUE(o.headless && o.verbose && o.fullscreen);
  EXPECT_EQ(o.scene, "HomeOne");
  EXPECT_EQ(o.autoplayLevel, 12);
  EXPECT_EQ(o.then, "home");
  EXPECT_EQ(o.screenshotFile, "shot.png");
  EXPECT_DOUBLE_EQ(*o.screenshotAt, 2.5);
  EXPECT_DOUBLE_EQ(*o.quitAfter, 30);
  EXPECT_EQ(o.adKitFirst, "fill=0.5,latency=2");
  EXPECT_EQ(o.adKitSecond, "events=main,dislike-refused=yes");
  EXPECT_EQ(o.now, "2027-01-05T23:59:00");

  // Recording and replaying are parsed on a line of their own because --replay is refused together
  // with --autoplay, which the line above uses.
  ParseResult tape = ParseOptions(Split("--headless --record new.json --replay old.json"));
  ASSERT_EQ(tape.error, "");
  EXPECT_EQ(tape.options.recordFile, "new.json");
  EXPECT_EQ(tape.options.replayFile, "old.json");
}

// Covers both ends of the level range (0 and 37), values of the wrong kind, missing values, and
// options that need or exclude one another. The 29th of February 2027 has the right form but is
// not a real day, so a check of the form alone would not be enough.
TEST(Options, RefusesBadInputWithAReason) {
  struct Case {
    const char* line;
    const char* errorPart;
  } cases[] = {
      {"--language fr", "en or zh"},
      {"--autoplay 0", "1 to 36"},
      {"--autoplay 37", "1 to 36"},
      {"--autoplay two", "1 to 36"},
      {"--at -1", "seconds"},
      {"--quit-after soon", "seconds"},
      {"--then next", "needs --autoplay"},
      {"--play-to-lose --headless", "needs --autoplay"},
      {"--autoplay 3 --then away", "next or home"},
      {"--save-dir", "needs a value"},
      {"--frobnicate", "unknown option"},
      {"--ad-kit-first fill=2", "--ad-kit-first: ad kit setting fill takes always, never or a ratio"},
      {"--ad-kit-second colour=green", "--ad-kit-second: unknown ad kit setting \"colour\""},
      {"--ad-kit-second latency", "--ad-kit-second: \"latency\" is not key=value"},
      {"--now tomorrow", "--now takes a local date and time"},
      {"--now 2027-02-29T10:00:00", "--now takes a local date and time"},
      {"--now 2027-01-05", "--now takes a local date and time"},
      {"--record same.json --replay same.json", "two files"},
      {"--autoplay 3 --replay input.json", "not --autoplay"},
      {"--replay", "needs a value"},
  };
  for (const Case& c : cases) {
    ParseResult r = ParseOptions(Split(c.line));
    // Only a part of the message is matched, so its wording can grow. An accepted line fails here
    // too, because its empty error contains none of the expected parts.
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.line << " gave '" << r.error << "'";
  }
}

// With the built-in player a screenshot without a time is of the settled result card; a time given
// is still game time.
TEST(Options, AutoplayScreenshotWaitsForTheResultUnlessTimed) {
  ParseResult untimed = ParseOptions(Split("--autoplay 1 --play-to-lose --screenshot lose.png"));
  ASSERT_EQ(untimed.error, "");
  EXPECT_TRUE(untimed.options.playToLose);
  // An empty optional, not zero, stands for waiting for the result; zero would mean the first
  // frame.
  EXPECT_FALSE(untimed.options.screenshotAt.has_value());
  ParseResult timed = ParseOptions(Split("--autoplay 1 --screenshot play.png --at 20"));
  ASSERT_EQ(timed.error, "");
  EXPECT_DOUBLE_EQ(*timed.options.screenshotAt, 20.0);
  EXPECT_FALSE(timed.options.playToLose);
  EXPECT_NE(Usage().find("--play-to-lose"), std::string::npos);
}

TEST(Options, ScreenshotDefaultsToTheFirstFrame) {
  // The same missing --at gives 0 here, because no --autoplay is present to wait for.
  ParseResult r = ParseOptions(Split("--screenshot a.png"));
  EXPECT_EQ(r.error, "");
  EXPECT_DOUBLE_EQ(*r.options.screenshotAt, 0.0);
  EXPECT_NE(Usage().find("--autoplay N"), std::string::npos);
  EXPECT_NE(Usage().find("--ad-kit-first SETTINGS"), std::string::npos);
  EXPECT_NE(Usage().find("--now DATE-TIME"), std::string::npos);
  EXPECT_NE(Usage().find("--ad-kit-second SETTINGS"), std::string::npos);
}

}  // namespace
}  // namespace game
