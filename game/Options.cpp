/*
 * Turns the command line into an Options value in two passes. ArgumentList first splits the words,
 * told by ValueOptionNames which options take a value; each word then goes to a setter from one
 * table or to a bool member from another, and the first error ends the loop. Rules that tie
 * options together are checked after the loop, so they hold whatever order the words came in.
 * Errors travel as text, with an empty string meaning success.
 */
#include "game/Options.h"

#include <charconv>
#include <functional>
#include <map>

#include "engine/base/ArgumentList.h"
#include "engine/platform/WallClock.h"
#include "game/ads/SimulatedAds.h"

namespace game {
namespace {

// Accepts text that is a non-negative number from end to end. An empty text fails in from_chars,
// "3s" fails because the end is not reached, and NaN fails the comparison with 0. The number may
// be written to `out` even when the answer is false (3 for "3s"), so callers parse into a local
// variable first.
bool ParseNumber(const std::string& text, double& out) {
  // from_chars ignores the locale, so the decimal separator is a point on any machine.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// Whole numbers of either sign: "12.5" stops at the point and fails, and a value too large for int
// is reported through ec. "-3" passes, so the caller checks the range.
bool ParseInteger(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

using ValueSetter = std::function<std::string(Options&, const std::string&)>;

// Each setter checks its value, stores it and returns an empty string, or returns the error text
// and leaves the option as it was. The keys also serve as the list of options that take a value,
// so a new one needs no second entry for parsing.
const std::map<std::string, ValueSetter>& ValueOptions() {
  static const std::map<std::string, ValueSetter> table = {
      {"--save-dir", [](Options& o, const std::string& v) { o.saveDir = v; return std::string(); }},
      {"--ad-config", [](Options& o, const std::string& v) { o.adConfigUrl = v; return std::string(); }},
      {"--record", [](Options& o, const std::string& v) { o.recordFile = v; return std::string(); }},
      {"--replay", [](Options& o, const std::string& v) { o.replayFile = v; return std::string(); }},
      {"--scene", [](Options& o, const std::string& v) { o.scene = v; return std::string(); }},
      {"--screenshot", [](Options& o, const std::string& v) { o.screenshotFile = v; return std::string(); }},
      {"--ad-kit-first",
       [](Options& o, const std::string& v) {
         // Checked here so a bad setting is reported before the game starts; the text itself is
         // kept and goes to SimulatedAds::Install in GameSession::Start.
         std::string error = SimulatedAds::Check(v);
         // The prefix tells which of the two kits had the bad settings.
         if (!error.empty()) return "--ad-kit-first: " + error;
         o.adKitFirst = v;
         return std::string();
       }},
      {"--ad-kit-second",
       [](Options& o, const std::string& v) {
         std::string error = SimulatedAds::Check(v);
         if (!error.empty()) return "--ad-kit-second: " + error;
         o.adKitSecond = v;
         return std::string();
       }},
      {"--language",
       [](Options& o, const std::string& v) {
         // The error is wrapped in std::string because a lambda's returns must all deduce one
         // type; a bare literal beside std::string() would not compile. An empty value is refused
         // too: leaving the option out is how to get the system language.
         if (v != "en" && v != "zh") return std::string("--language takes en or zh");
         o.language = v;
         return std::string();
       }},
      {"--now",
       [](Options& o, const std::string& v) {
         // Parsed just to check it. The text is stored, and GameSession::Start parses it again to
         // set the clock.
         if (!engine::WallClock::ParseIso(v))
           return std::string("--now takes a local date and time such as 2027-01-05T23:59:00");
         o.now = v;
         return std::string();
       }},
      {"--then",
       [](Options& o, const std::string& v) {
         // Whether --autoplay is present cannot be judged here, as it may come later on the line;
         // ParseOptions checks that at the end.
         if (v != "next" && v != "home") return std::string("--then takes next or home");
         o.then = v;
         return std::string();
       }},
      {"--autoplay",
       [](Options& o, const std::string& v) {
         int level = 0;
         // Both ends are allowed: 1 and 36 pass, while 0, 37 and "1.5" get the same message.
         if (!ParseInteger(v, level) || level < 1 || level > 36)
           return std::string("--autoplay takes a level number from 1 to 36");
         o.autoplayLevel = level;
         return std::string();
       }},
      {"--at",
       [](Options& o, const std::string& v) {
         double seconds = 0;
         if (!ParseNumber(v, seconds)) return std::string("--at takes a number of seconds");
         // Setting the optional, even to 0, marks the time as given, so no default replaces it.
         o.screenshotAt = seconds;
         return std::string();
       }},
      {"--render-scale",
       [](Options& o, const std::string& v) {
         double scale = 0;
         // The lower bound also keeps out 0, which ParseNumber would accept.
         if (!ParseNumber(v, scale) || scale < 0.5 || scale > 1.0)
           return std::string("--render-scale takes a number from 0.5 to 1");
         o.renderScale = scale;
         return std::string();
       }},
      {"--quit-after",
       [](Options& o, const std::string& v) {
         double seconds = 0;
         if (!ParseNumber(v, seconds)) return std::string("--quit-after takes a number of seconds");
         // Zero counts as a given limit, not as none: GameSession compares the time with it after
         // a frame has run.
         o.quitAfter = seconds;
         return std::string();
       }},
  };
  return table;
}

// Built once from the table's keys, so the splitter and the setters agree on which options take a
// value.
const engine::ArgumentList::Names& ValueOptionNames() {
  static const engine::ArgumentList::Names names = [] {
    engine::ArgumentList::Names out;
    for (const auto& [name, setter] : ValueOptions()) out.push_back(name);
    return out;
  }();
  return names;
}

// The options that take no value; nullptr for any other word.
bool Options::*FlagNamed(const std::string& word) {
  // Maps a word to the bool member it switches on, so the caller can set it on its own Options.
  // "--help" and "-h" share one member.
  static const std::map<std::string, bool Options::*> table = {
      {"--headless", &Options::headless}, {"--fullscreen", &Options::fullscreen},
      {"--verbose", &Options::verbose},   {"--play-to-lose", &Options::playToLose},
      {"--help", &Options::help},         {"-h", &Options::help},
  };
  auto it = table.find(word);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace

// When error is not empty, the options may be partly filled with what came before the wrong word,
// so callers look at error first.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  // Each word is taken in turn and the first one wrong is the one reported.
  const engine::ArgumentList words(args, ValueOptionNames());
  for (const engine::ArgumentList::Word& word : words.words()) {
    // at() would throw for an unknown name; this relies on ArgumentList marking as Value just the
    // names it was given, which are the table's own keys.
    if (word.kind == engine::ArgumentList::Word::Kind::Value) result.error = ValueOptions().at(word.name)(o, word.value);
    else if (bool Options::*flag = FlagNamed(word.name)) o.*flag = true;
    else result.error = word.Problem();
    if (!result.error.empty()) return result;
  }
  // GameSession::Frame reads screenshotAt without testing it on a plain screenshot run, so a value
  // is needed here. With --autoplay it stays empty, which stands for the moment the result card
  // has settled.
  if (!o.screenshotFile.empty() && !o.screenshotAt && !o.autoplayLevel) o.screenshotAt = 0.0;
  // From here on a later check overwrites the message of an earlier one: --then and --play-to-lose
  // without --autoplay report the second.
  if (!o.then.empty() && !o.autoplayLevel) result.error = "--then needs --autoplay";
  if (o.playToLose && !o.autoplayLevel) result.error = "--play-to-lose needs --autoplay";
  if ((!o.recordFile.empty() || !o.replayFile.empty()) && o.autoplayLevel)
    result.error = "--record and --replay are for a person's input, not --autoplay";
  // InputTape::Open writes an empty recording at once, so a shared file would lose the events it
  // was meant to play back. The first test keeps two unset names from counting as a clash.
  if (!o.recordFile.empty() && o.recordFile == o.replayFile) result.error = "--record and --replay need two files";
  return result;
}

// Kept by hand, apart from the tables: a new option, or a changed range such as 0.5 to 1 for
// --render-scale, has to be written here as well.
std::string Usage() {
  return "Usage: prickly-roam [options]\n"
         "\n"
         "  --save-dir DIR          folder of save.db (default: the user's data folder)\n"
         "  --language en|zh        use this language instead of the system language\n"
         "  --now DATE-TIME         the local date and time the game starts at, such as\n"
         "                          2027-01-05T23:59:00 (default: the system clock); the clock\n"
         "                          moves on from there with game time\n"
         "  --ad-config URL         address of the ad configuration server\n"
         "  --ad-kit-first SETTINGS how the first ad network's stand-in kit behaves, for example\n"
         "                          fill=0.5,latency=2,events=main,duration=15,close-after=5\n"
         "                          (keys: fill seed latency fail events worker duration close-after\n"
         "                          auto-close playback-fails reward-deliveries close-deliveries\n"
         "                          express-loads express-count dislike-refused app)\n"
         "  --ad-kit-second SETTINGS the same for the second ad network's kit\n"
         "  --headless              no window and no sound; runs on a virtual clock; advertisements\n"
         "                          close by themselves when their countdown ends\n"
         "  --fullscreen            fill the screen instead of opening a window\n"
         "  --scene NAME            start in this scene instead of the loading scene\n"
         "  --autoplay N            let the built-in player play level N and print the result,\n"
         "                          then what the save holds for the level and the currencies\n"
         "                          (advertisements close by themselves; without --headless the\n"
         "                          play is shown in a window)\n"
         "  --then next|home        after --autoplay, tap that result button, then exit\n"
         "  --play-to-lose          with --autoplay, walk into the enemies without attacking or\n"
         "                          shielding until the hero dies (the lose card)\n"
         "  --screenshot FILE       write a PNG of the frame at the time --at gives, then exit;\n"
         "                          with --autoplay (in a window) the level is still played to its\n"
         "                          end, and without --at the shot shows the result card once it\n"
         "                          has finished appearing\n"
         "  --at SECONDS            game time of the screenshot (default 0)\n"
         "  --quit-after SECONDS    exit cleanly after this much game time\n"
         "  --render-scale S        draw the 3D scene at S (0.5 to 1) of the window's size, the UI\n"
         "                          at full size (default: chosen from the measured frame time,\n"
         "                          kept in the save; screenshots draw at 1)\n"
         "  --record FILE           write every pointer and key event with its game time to FILE\n"
         "                          (a JSON array, rewritten each second and at the end)\n"
         "  --replay FILE           play such a file back as the player's input; with --headless\n"
         "                          the run ends a second after its last event unless\n"
         "                          --quit-after says otherwise\n"
         "  --verbose               developer diagnostics on standard error (\"ad network: ...\")\n"
         "  --help                  this text\n";
}

}  // namespace game
