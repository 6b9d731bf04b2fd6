#pragma once
// What a watched rewarded video pays, kind by kind, as each screen tells it. The screen that asks
// for videos of a kind registers, when it wakes, the steps that pay that kind, with itself as
// owner; the advertising code knows no screen and pays a kind only through here.
//
// - A registration lasts as long as its owner: once the owner is destroyed (its scene unloaded)
//   its handler can never run again.
// - One handler answers a kind: the newest registration whose owner is alive. Each kind has one
//   owning screen per scene, so the scene that loads last answers; should its owner go first, the
//   previous live owner answers again. An owner that registers a kind again replaces its handler.
// - Paying runs that handler once, where it is called: the main thread, as every game call (the
//   adapters hand a network's reports to the main loop before they pay).
// - A kind with no live handler is a developer error, the scene that asked lacks the screen that
//   pays it: the log names the kind and nothing is paid.
#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"
#include "game/ads/RewardKind.h"

namespace engine {
class Component;
}

namespace game {

class RewardHandlers : public engine::Subsystem {
 public:
  using Handler = std::function<void()>;

  // Registers with the running engine's registry.
  static void Register(AdType kind, engine::Component& owner, Handler handler);
  // Runs the live handler of `kind` once; false, after the developer error, when there is none.
  static bool Pay(AdType kind);
  static bool HasHandler(AdType kind);

  void Add(AdType kind, engine::Component& owner, Handler handler);
  bool Run(AdType kind);
  bool Has(AdType kind);

 private:
  struct Registration {
    engine::AnyRef owner;
    Handler handler;
  };
  using Registrations = std::vector<Registration>;

  // The registrations of a kind with dead owners dropped; null for a value that is no kind.
  Registrations* LiveOf(AdType kind);

  std::array<Registrations, kAdTypeCount> byKind_;
};

}  // namespace game
