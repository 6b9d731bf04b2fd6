#pragma once
// A shown advertisement whose network never reports its close would leave the game as the ad
// left it: frozen, silent, and with no next video loading. Each adapter arms a deadline when it
// shows one, well past any video's end (the "ads.closeDeadlineSeconds" setting, in real time, so
// a frozen game still reaches it); when it passes, the adapter's own close runs, restoring time
// scale, music and the next load. It never pays: a reward comes from the network's report alone.
// The close given is the adapter's once-only close (true when it acted, false when the video had
// closed already), so a real close report and the deadline never both act.
#include <functional>

namespace engine {
class Component;
}

namespace game {

class AdCloseDeadline {
 public:
  static constexpr const char* kSetting = "ads.closeDeadlineSeconds";
  static constexpr double kDefaultSeconds = 120;

  // The deadline's length: the setting, or the default when it is missing or not above 0.
  static double Seconds();
  // Runs `closeOnce` on `owner` once the deadline has passed (not at all if owner is gone by then).
  static void Arm(engine::Component& owner, std::function<bool()> closeOnce);
};

}  // namespace game
