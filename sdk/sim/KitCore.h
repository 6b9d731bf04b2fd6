#pragma once
// The machinery one stand-in kit stands on: its settings, its worker thread and clock, its fill
// draws, and the two ways back to the game (the thread that reports events, the main loop).
// Every ad object of the kit shares it; the kit's engine subsystem owns it and shuts it down when
// the engine ends, after which every call is a quiet no-op.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sdk/sim/FillDecider.h"
#include "sdk/sim/KitSettings.h"
#include "sdk/sim/KitWorker.h"
#include "sdk/sim/LoadOutcome.h"

namespace engine {
class Engine;
}

namespace sdk::sim {

class AdOverlay;

class KitCore {
 public:
  // Main thread. name prefixes the kit's developer log lines.
  KitCore(engine::Engine& engine, AdOverlay& overlay, std::string name, const KitSettings& settings);
  ~KitCore();
  KitCore(const KitCore&) = delete;
  KitCore& operator=(const KitCore&) = delete;

  const std::string& name() const { return name_; }

  // Main thread. Takes effect for loads and shows asked for from now on; the fill sequence
  // starts again from the seed.
  void Configure(const KitSettings& settings);
  const KitSettings& settings() const { return settings_; }

  // Main thread. Draws the load's outcome now and runs complete on the kit thread once the
  // load latency has passed on the kit clock.
  void ScheduleLoad(std::function<void(const LoadOutcome&)> complete);
  // Main thread. Runs fn on the kit thread once the load latency has passed.
  void ScheduleAfterLatency(std::function<void()> fn);

  // Any thread. Runs event where `where` says: on the kit thread (inline when already there,
  // posted otherwise) or on the main loop at the start of the next frame.
  void Deliver(DeliveryThread where, std::function<void()> event);
  // Any thread. Runs fn on the main thread: at once when called there, else at the next frame.
  void OnMainThread(std::function<void()> fn);
  bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }
  std::thread::id kitThreadId() const { return worker_.threadId(); }

  // Main thread; null once the kit has shut down.
  AdOverlay* overlay() const { return shutDown_ ? nullptr : overlay_; }

  // Main thread. The kit clock follows the engine's unscaled time.
  void AdvanceClock();
  // Main thread. Brings the clock to now and runs (or waits for) every task that is due.
  int Pump();

  void Shutdown();
  bool isShutDown() const { return shutDown_; }

 private:
  engine::Engine& engine_;
  AdOverlay* overlay_;
  std::string name_;
  KitSettings settings_;
  FillDecider fill_;
  KitWorker worker_;
  std::thread::id mainThread_;
  std::atomic<bool> shutDown_{false};
};

}  // namespace sdk::sim
