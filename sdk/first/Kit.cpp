/*
 * Ties a KitCore to the running engine and its overlay, advances the core's clock in each Input
 * phase and shuts the core down with the service. Ad objects share the core, so it may outlive the
 * Kit.
 */
#include "sdk/first/Kit.h"

#include "engine/scene/Engine.h"
#include "sdk/sim/AdOverlay.h"

namespace sdk::first {

Kit::Kit()
    : core_(std::make_shared<sim::KitCore>(engine::Engine::current(), sim::AdOverlay::Current(), "first ad kit",
                                           DefaultSettings())) {}

Kit::~Kit() { core_->Shutdown(); }

Kit& Kit::Current() { return engine::Engine::current().Get<Kit>(); }

sim::KitSettings Kit::DefaultSettings() {
  sim::KitSettings settings;
  settings.noFillError = {3, "No fill."};
  return settings;
}

void Kit::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  auto where = settings().deliveryThread;
  // Weak, so the waiting task does not keep the core alive; if the core is gone, onComplete is not
  // called.
  std::weak_ptr<sim::KitCore> weakCore = core_;
  core_->ScheduleAfterLatency([weakCore, where, onComplete = std::move(onComplete)] {
    auto core = weakCore.lock();
    if (!core) return;
    core->Deliver(where, [onComplete] {
      if (onComplete) onComplete(InitializationStatus{true, "ready"});
    });
  });
}

void Kit::OnPhase(engine::Phase phase) {
  if (phase == engine::Phase::Input) core_->AdvanceClock();
}

}  // namespace sdk::first
