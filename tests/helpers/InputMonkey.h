#pragma once
// A random player for soak tests: a recording (engine/input/InputRecord.h) of taps, drags and key
// presses over the whole screen, seeded, so a run that breaks can be replayed exactly. Taps lean
// toward the bottom and the corners, where the game keeps its buttons and its joystick. The back
// key is left out: it would only end the game.
#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/input/InputRecord.h"

namespace game::testing {

struct MonkeyOptions {
  unsigned seed = 1;
  double seconds = 180;
  double startAt = 1;  // the first event, game seconds
  float width = 1920;
  float height = 1080;
};

inline std::vector<engine::InputRecord> InputMonkey(const MonkeyOptions& options) {
  using engine::InputRecord;
  using Kind = InputRecord::Kind;
  static constexpr std::array<const char*, 12> kKeys{"w", "a", "s", "d", "up", "down", "left", "right",
                                                      "space", "return", "j", "k"};
  std::mt19937 random(options.seed);
  auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  auto chance = [&](double p) { return uniform(0, 1) < p; };
  auto spot = [&]() -> std::pair<float, float> {
    // Half the touches where the controls are: the bottom band and the top corners.
    if (chance(0.3)) return {static_cast<float>(uniform(0, options.width)), static_cast<float>(uniform(options.height * 0.7, options.height))};
    if (chance(0.2)) return {static_cast<float>(chance(0.5) ? uniform(0, 400) : uniform(options.width - 400, options.width)),
                             static_cast<float>(uniform(0, 250))};
    return {static_cast<float>(uniform(0, options.width)), static_cast<float>(uniform(0, options.height))};
  };
  auto clampX = [&](double x) { return static_cast<float>(std::clamp(x, 0.0, double(options.width) - 1)); };
  auto clampY = [&](double y) { return static_cast<float>(std::clamp(y, 0.0, double(options.height) - 1)); };

  std::vector<InputRecord> records;
  std::array<double, 3> fingerFreeAt{};  // a finger lifts before it touches again
  const double end = options.startAt + options.seconds;
  for (double t = options.startAt; t < end; t += uniform(0.05, 0.9)) {
    const double kind = uniform(0, 1);
    const int finger = static_cast<int>(uniform(0, 3)) % 3;
    if (kind < 0.85 && fingerFreeAt[finger] >= t) continue;
    auto [x, y] = spot();
    if (kind < 0.55) {  // a tap
      records.push_back({t, Kind::Down, finger, x, y, "", true});
      const double up = t + uniform(0.03, 0.25);
      records.push_back({up, Kind::Up, finger, x, y, "", true});
      fingerFreeAt[finger] = up + 1e-3;
    } else if (kind < 0.85) {  // a drag, a joystick push or a camera swipe
      records.push_back({t, Kind::Down, finger, x, y, "", true});
      const int steps = 3 + static_cast<int>(uniform(0, 30));
      double at = t;
      float px = x, py = y;
      for (int i = 0; i < steps; ++i) {
        at += 1.0 / 30;
        px = clampX(px + uniform(-60, 60));
        py = clampY(py + uniform(-60, 60));
        records.push_back({at, Kind::Move, finger, px, py, "", true});
      }
      records.push_back({at + 1.0 / 30, Kind::Up, finger, px, py, "", true});
      fingerFreeAt[finger] = at + 1.0 / 30 + 1e-3;
    } else {  // a key held for a moment
      const std::string key = kKeys[static_cast<size_t>(uniform(0, kKeys.size())) % kKeys.size()];
      records.push_back({t, Kind::Key, 0, 0, 0, key, true});
      records.push_back({t + uniform(0.05, 1.5), Kind::Key, 0, 0, 0, key, false});
    }
  }
  std::stable_sort(records.begin(), records.end(), [](const InputRecord& a, const InputRecord& b) { return a.t < b.t; });
  return records;
}

}  // namespace game::testing
