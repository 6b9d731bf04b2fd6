/*
 * Parses comma-separated key=value text into KitSettings. Apply cuts out one item at a time, looks
 * its key up in the table from Keys and lets the setter stored there check and store the value.
 * The setters write to a working copy, which replaces the caller's settings only after the last
 * item has passed. A new setting needs just a new table entry: its setter and the words that
 * complete the error message.
 */
#include "sdk/sim/KitSettingsText.h"

#include <charconv>
#include <functional>
#include <map>

namespace sdk::sim {
namespace {

using Setter = std::function<bool(KitSettings&, const std::string&)>;

// The whole text must be a number: 0.5 passes, 0.5s and an empty text do not. For 0.5s, out has
// already been written when this returns false, so callers parse into a local.
bool ToDouble(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool ToInt(const std::string& text, long long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Writes out only for a word it knows, which is why Flag can pass the settings field itself.
bool ToBool(const std::string& text, bool& out) {
  if (text == "yes" || text == "true" || text == "1") out = true;
  else if (text == "no" || text == "false" || text == "0") out = false;
  else return false;
  return true;
}

// The member pointer picks the field, so one function makes the setters for latency, duration and
// close-after. A negative number is refused and the field keeps its value.
Setter Seconds(double KitSettings::*field) {
  return [field](KitSettings& s, const std::string& v) {
    double seconds = 0;
    if (!ToDouble(v, seconds) || seconds < 0) return false;
    s.*field = seconds;
    return true;
  };
}

Setter Count(int KitSettings::*field) {
  return [field](KitSettings& s, const std::string& v) {
    long long n = 0;
    // Checked while still a long long, so the cast to int below cannot cut anything off.
    if (!ToInt(v, n) || n < 0 || n > 100) return false;
    s.*field = static_cast<int>(n);
    return true;
  };
}

Setter Flag(bool KitSettings::*field) {
  return [field](KitSettings& s, const std::string& v) { return ToBool(v, s.*field); };
}

bool SetFill(KitSettings& s, const std::string& v) {
  double ratio = 0;
  if (v == "always") s.fill = Fill::Always;
  else if (v == "never") s.fill = Fill::Never;
  else if (ToDouble(v, ratio) && ratio >= 0 && ratio <= 1) {
    s.fill = Fill::Ratio;
    s.fillRatio = ratio;
  } else {
    return false;
  }
  return true;
}

bool SetFailure(KitSettings& s, const std::string& v) {
  // The first colon ends the code, so 3:no ad: retry gives code 3 and the message "no ad: retry".
  // Without a colon the whole text is the code and the message is empty.
  size_t colon = v.find(':');
  long long code = 0;
  if (!ToInt(v.substr(0, colon), code)) return false;
  s.loadFailure = LoadError{static_cast<int>(code), colon == std::string::npos ? "" : v.substr(colon + 1)};
  return true;
}

const std::map<std::string, std::pair<Setter, const char*>>& Keys() {
  // Built once, on the first call. The second half of each pair ends the error text, as in "ad kit
  // setting events takes kit or main".
  static const std::map<std::string, std::pair<Setter, const char*>> keys = {
      {"fill", {SetFill, "always, never or a ratio from 0 to 1"}},
      {"seed",
       {[](KitSettings& s, const std::string& v) {
          long long seed = 0;
          if (!ToInt(v, seed) || seed < 0 || seed > 0xffffffffLL) return false;
          s.fillSeed = static_cast<std::uint32_t>(seed);
          return true;
        },
        "a whole number"}},
      {"latency", {Seconds(&KitSettings::loadLatencySeconds), "seconds"}},
      {"fail", {SetFailure, "an error code, optionally followed by :message"}},
      {"events",
       {[](KitSettings& s, const std::string& v) {
          if (v == "kit") s.deliveryThread = DeliveryThread::Kit;
          else if (v == "main") s.deliveryThread = DeliveryThread::Main;
          else return false;
          return true;
        },
        "kit or main"}},
      {"worker",
       {[](KitSettings& s, const std::string& v) {
          if (v == "thread") s.workerMode = WorkerMode::Threaded;
          else if (v == "manual") s.workerMode = WorkerMode::Manual;
          else return false;
          return true;
        },
        "thread or manual"}},
      {"duration", {Seconds(&KitSettings::adSeconds), "seconds"}},
      {"close-after", {Seconds(&KitSettings::closeButtonAfterSeconds), "seconds"}},
      {"auto-close", {Flag(&KitSettings::autoClose), "yes or no"}},
      {"playback-fails", {Flag(&KitSettings::playbackFails), "yes or no"}},
      {"reward-deliveries", {Count(&KitSettings::rewardDeliveries), "a count from 0 to 100"}},
      {"close-deliveries", {Count(&KitSettings::closeDeliveries), "a count from 0 to 100"}},
      {"express-loads", {Flag(&KitSettings::expressVideoLoads), "yes or no"}},
      {"express-count",
       {[](KitSettings& s, const std::string& v) {
          long long n = 0;
          if (!ToInt(v, n) || n < 0 || n > 100) return false;
          s.expressAdCount = static_cast<int>(n);
          return true;
        },
        "a count from 0 to 100"}},
      {"dislike-refused", {Flag(&KitSettings::dislikeRefused), "yes or no"}},
      {"app",
       {[](KitSettings& s, const std::string& v) {
          bool on = false;
          if (!ToBool(v, on)) return false;
          if (!on) s.advertisedApp.reset();
          else if (!s.advertisedApp) s.advertisedApp = AppOffer{};
          return true;
        },
        "yes or no"}},
  };
  return keys;
}

}  // namespace

std::string KitSettingsText::Apply(std::string_view text, KitSettings& settings) {
  // With fill=0.5,latency=x the fill reaches only this copy, and the error for latency returns
  // before the copy is stored.
  KitSettings result = settings;
  size_t at = 0;
  while (at < text.size()) {
    size_t comma = text.find(',', at);
    std::string item(text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    at = comma == std::string_view::npos ? text.size() : comma + 1;
    // Doubled or trailing commas give empty items, which are skipped. Spaces are not trimmed, so a
    // space after a comma becomes part of the key and makes it unknown.
    if (item.empty()) continue;
    // Only the first equals sign splits, so a failure message may contain others. A key given
    // twice is applied twice and the last value stays.
    size_t equals = item.find('=');
    if (equals == std::string::npos) return "\"" + item + "\" is not key=value";
    std::string key = item.substr(0, equals);
    auto found = Keys().find(key);
    if (found == Keys().end()) return "unknown ad kit setting \"" + key + "\"";
    if (!found->second.first(result, item.substr(equals + 1)))
      return "ad kit setting " + key + " takes " + found->second.second;
  }
  settings = result;
  return {};
}

}  // namespace sdk::sim
