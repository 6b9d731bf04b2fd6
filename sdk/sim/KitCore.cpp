/*
 * Moves a kit's work between its worker thread and the engine's main loop. A load gets its outcome
 * at the call, then its callback waits on the worker until the latency has passed. The clock must
 * be advanced regularly, because delayed tasks fall due only as it moves.
 */
#include "sdk/sim/KitCore.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace sdk::sim {

KitCore::KitCore(engine::Engine& engine, AdOverlay& overlay, std::string name, const KitSettings& settings)
    : engine_(engine), overlay_(&overlay), name_(std::move(name)), mainThread_(std::this_thread::get_id()) {
  Configure(settings);
}

KitCore::~KitCore() { Shutdown(); }

void KitCore::Configure(const KitSettings& settings) {
  settings_ = settings;
  fill_.Reset(settings_);
  worker_.SetMode(settings_.workerMode);
}

void KitCore::ScheduleLoad(std::function<void(const LoadOutcome&)> complete) {
  if (shutDown_) return;
  LoadOutcome outcome;
  // With ratio fill each load uses up one draw, even when loadFailure decides the result.
  bool fills = fill_.NextLoadFills();
  if (settings_.loadFailure) outcome.error = *settings_.loadFailure;
  else if (!fills) outcome.error = settings_.noFillError;
  else outcome.filled = true;
  ScheduleAfterLatency([complete = std::move(complete), outcome] { complete(outcome); });
}

void KitCore::ScheduleAfterLatency(std::function<void()> fn) {
  if (shutDown_) return;
  double latency = settings_.loadLatencySeconds > 0 ? settings_.loadLatencySeconds : 0;
  worker_.Schedule(engine::Time::unscaledTime() + latency, std::move(fn));
}

void KitCore::Deliver(DeliveryThread where, std::function<void()> event) {
  if (shutDown_) return;
  // Posted even when the caller is already on the main thread, unlike in OnMainThread.
  if (where == DeliveryThread::Main) engine_.Post(std::move(event));
  else if (worker_.isWorkerThread()) event();
  else worker_.Post(std::move(event));
}

void KitCore::OnMainThread(std::function<void()> fn) {
  if (shutDown_) return;
  if (isMainThread()) fn();
  else engine_.Post(std::move(fn));
}

void KitCore::AdvanceClock() { worker_.AdvanceClock(engine::Time::unscaledTime()); }

int KitCore::Pump() {
  if (shutDown_) return 0;
  AdvanceClock();
  return worker_.Pump();
}

void KitCore::Shutdown() {
  // Set before Stop, so calls from other threads return early while the worker is being joined.
  shutDown_ = true;
  worker_.Stop();
}

}  // namespace sdk::sim
