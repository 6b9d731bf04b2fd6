#pragma once
// The game's command line. Parse never exits or throws: bad input yields an error text and the
// caller prints the usage.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Options {
  std::string saveDir;          // empty: the user's data folder
  std::string language;         // "", "en" or "zh"
  std::string adConfigUrl;      // empty: the settings file's address
  std::string scene;            // empty: the loading scene
  std::string screenshotFile;   // empty: no screenshot
  std::string then;             // "", "next" or "home"
  std::string adKitFirst;       // settings text of the first ad kit ("fill=0.5,latency=2")
  std::string adKitSecond;      // settings text of the second ad kit
  std::string now;              // empty: the system clock; else local "2027-01-05T23:59:00"
  std::string recordFile;       // empty: no input recording
  std::string replayFile;       // empty: no input played back
  std::optional<int> autoplayLevel;
  std::optional<double> screenshotAt;  // empty with --autoplay: when the result card has settled
  std::optional<double> quitAfter;
  std::optional<double> renderScale;  // empty: chosen from the measured frame time and kept in the device settings
  bool headless = false;
  bool fullscreen = false;
  bool verbose = false;
  bool playToLose = false;  // the built-in player walks into the enemies and never fights back
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace game
