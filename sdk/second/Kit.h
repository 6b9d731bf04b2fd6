#pragma once
// The second ad network's stand-in kit, as an engine service: its settings, its worker thread,
// the loader, the permission request and the native ad manager. Results come through listener
// objects on the kit's thread (or the main loop, as the settings say); the game hands them to
// the main loop through MainLoopExecutor.
#include <memory>
#include <thread>
#include <vector>

#include "engine/scene/Subsystem.h"
#include "sdk/second/AdNative.h"
#include "sdk/second/AppDownload.h"
#include "sdk/second/NativeAdManager.h"
#include "sdk/sim/KitCore.h"
#include "sdk/sim/KitSettings.h"

namespace sdk::second {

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

  // Main thread. A new loader; any number may exist, they all load through this kit.
  std::shared_ptr<AdNative> CreateAdNative();
  // Asks the player for the permissions the kit needs, unless they were granted already.
  void RequestPermissionIfNecessary();
  // How often the player was asked (the stand-in's permissions, once granted, stay granted).
  int permissionPrompts() const { return permissionPrompts_; }
  NativeAdManager& nativeAdManager() { return nativeAdManager_; }

  // Main thread: a download that needs frames until it has finished or failed.
  void Track(std::shared_ptr<AppDownload> download);

  // Main thread, for tests in manual worker mode: runs every background task that is due on
  // the engine's unscaled time. Returns how many ran.
  int Pump() { return core_->Pump(); }
  std::thread::id kitThreadId() const { return core_->kitThreadId(); }
  const std::shared_ptr<sim::KitCore>& core() const { return core_; }

  void OnPhase(engine::Phase phase) override;

 private:
  std::shared_ptr<sim::KitCore> core_;
  NativeAdManager nativeAdManager_;
  std::vector<std::shared_ptr<AppDownload>> downloads_;
  int permissionPrompts_ = 0;
};

}  // namespace sdk::second
