#pragma once
// The first ad network's stand-in kit, as an engine service: its settings, its worker thread and
// its initialisation. Ad objects (RewardedAd, InterstitialAd, BannerView) are made through their
// own Create calls and find the kit of the running engine. Loads run in the background and report
// on the kit's thread (or the main loop, as the settings say); the game hands what it hears back
// to the main loop through MainLoopExecutor.
#include <functional>
#include <memory>
#include <thread>

#include "engine/scene/Subsystem.h"
#include "sdk/first/InitializationStatus.h"
#include "sdk/sim/KitCore.h"
#include "sdk/sim/KitSettings.h"

namespace sdk::first {

class Kit : public engine::Subsystem {
 public:
  Kit();
  ~Kit() override;

  // The kit of the running engine, created on first use with the default settings.
  static Kit& Current();
  static sim::KitSettings DefaultSettings();

  // Main thread. Applies to loads and shows asked for from now on.
  void Configure(const sim::KitSettings& settings) { core_->Configure(settings); }
  const sim::KitSettings& settings() const { return core_->settings(); }

  // Starts the kit; onComplete runs on the delivery thread once the load latency has passed.
  // Calling it again reports again.
  void Initialize(std::function<void(const InitializationStatus&)> onComplete);

  // Main thread, for tests in manual worker mode: runs every background task that is due on
  // the engine's unscaled time. Returns how many ran.
  int Pump() { return core_->Pump(); }
  std::thread::id kitThreadId() const { return core_->kitThreadId(); }
  const std::shared_ptr<sim::KitCore>& core() const { return core_; }

  void OnPhase(engine::Phase phase) override;

 private:
  std::shared_ptr<sim::KitCore> core_;
};

}  // namespace sdk::first
