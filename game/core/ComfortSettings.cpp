/*
 * Holds the device settings in memory and mirrors them to a small JSON file. Open remembers the
 * path and loads the file through the public setters. A setter brings its value into range,
 * returns early if nothing changed, and otherwise calls Changed, which raises the version and
 * rewrites the whole file. An empty path turns saving off, and loading relies on that too.
 */
#include "game/core/ComfortSettings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

namespace game {
namespace {

// The type must match exactly: "90" in quotes, 90.5 for an integer or 1 for a flag all give the
// fallback.
template <class T>
T Member(const nlohmann::json& object, const char* name, T fallback) {
  auto it = object.find(name);
  if (it == object.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>) return it->is_boolean() ? it->template get<bool>() : fallback;
  else return it->is_number_integer() ? it->template get<T>() : fallback;
}

}  // namespace

void ComfortSettings::Open(const std::filesystem::path& folder) {
  file_ = folder.empty() ? std::filesystem::path() : folder / kFileName;
  std::ifstream in(file_);
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    FromJson(text.str());
  }
  // Needed even after a load: SetFrameRate returns early when the rate is already the default 60,
  // so without this call the application would never be told.
  ApplyFrameRate();
}

void ComfortSettings::SetLeftHanded(bool on) {
  if (on == leftHanded_) return;
  leftHanded_ = on;
  Changed();
}

void ComfortSettings::SetUiScalePercent(int percent) {
  // Adding half a step before the integer division rounds to the nearest ten: 94 gives 99 / 10 *
  // 10 = 90, while 95 gives 100. Both limits are multiples of the step, so rounding cannot leave
  // the range.
  int rounded = (std::clamp(percent, kMinUiScale, kMaxUiScale) + kUiScaleStep / 2) / kUiScaleStep * kUiScaleStep;
  if (rounded == uiScale_) return;
  uiScale_ = rounded;
  Changed();
}

void ComfortSettings::SetSafeMarginDp(int dp) {
  dp = std::clamp(dp, 0, kMaxSafeMarginDp);
  if (dp == safeMarginDp_) return;
  safeMarginDp_ = dp;
  Changed();
}

void ComfortSettings::SetFrameRate(int framesPerSecond) {
  int rate = framesPerSecond == kLowFrameRate ? kLowFrameRate : kHighFrameRate;
  if (rate == frameRate_) return;
  frameRate_ = rate;
  ApplyFrameRate();
  Changed();
}

void ComfortSettings::SetCameraShake(bool on) {
  if (on == cameraShake_) return;
  cameraShake_ = on;
  Changed();
}

void ComfortSettings::SetRenderScalePercent(int percent) {
  percent = std::clamp(percent, kMinRenderScale, kMaxRenderScale);
  if (percent == renderScale_) return;
  renderScale_ = percent;
  Changed();
}

std::string ComfortSettings::ToJson() const {
  nlohmann::json out{{"leftHanded", leftHanded_},
                     {"uiScale", uiScale_},
                     {"safeMarginDp", safeMarginDp_},
                     {"frameRate", frameRate_},
                     {"cameraShake", cameraShake_},
                     {"renderScale", renderScale_}};
  return out.dump(1) + "\n";
}

void ComfortSettings::FromJson(const std::string& text) {
  // Exceptions are off, so broken text yields a discarded value, which fails the object test just
  // as an array would; the fields and the version then stay as they were.
  nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
  if (!in.is_object()) {
    engine::log::Warn("comfort settings: {} is not a JSON object; using the defaults", file_.string());
    return;
  }
  // Through the setters, so a hand-edited file cannot put a value out of range; nothing is
  // written back while reading.
  const int before = version_;
  // Changed stops at an empty path, so taking the path away is what holds back the writes. It has
  // to be put back at the end, or later changes would not be saved.
  std::filesystem::path file = std::exchange(file_, {});
  // A missing member goes back to its default, not to the value held before the call.
  SetLeftHanded(Member(in, "leftHanded", false));
  SetUiScalePercent(Member(in, "uiScale", kDefaultUiScale));
  SetSafeMarginDp(Member(in, "safeMarginDp", 0));
  SetFrameRate(Member(in, "frameRate", kHighFrameRate));
  SetCameraShake(Member(in, "cameraShake", true));
  SetRenderScalePercent(Member(in, "renderScale", kMaxRenderScale));
  // The setters may have raised the version up to six times; a load counts as one change, even
  // when every value was the same.
  version_ = before + 1;
  file_ = std::move(file);
}

void ComfortSettings::Changed() {
  ++version_;
  if (file_.empty()) return;
  // Written aside and renamed, so a game killed halfway keeps the old file whole.
  std::filesystem::path temporary = file_;
  // Kept in the same folder, so the rename does not cross file systems.
  temporary += ".tmp";
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  {
    // The inner block closes the stream before the rename below moves the file.
    std::ofstream out(temporary, std::ios::trunc);
    out << ToJson();
    if (!out) {
      engine::log::Warn("comfort settings: cannot write {}", temporary.string());
      return;
    }
  }
  std::filesystem::rename(temporary, file_, error);
  if (error) engine::log::Warn("comfort settings: cannot replace {}: {}", file_.string(), error.message());
}

void ComfortSettings::ApplyFrameRate() const {
  // Without an engine the rate is only stored.
  if (engine::Engine::exists()) engine::Engine::current().Get<engine::Application>().SetTargetFrameRate(frameRate_);
}

}  // namespace game
