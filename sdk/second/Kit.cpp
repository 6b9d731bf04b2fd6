/*
 * Owns the core that loaders and the native ad manager share, and drives it from the engine's
 * phases. The core's clock advances in Input, and tracked downloads advance in Animation until
 * they need no more frames.
 */
#include "sdk/second/Kit.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "sdk/sim/AdOverlay.h"

namespace sdk::second {

Kit::Kit()
    : core_(std::make_shared<sim::KitCore>(engine::Engine::current(), sim::AdOverlay::Current(), "second ad kit",
                                           DefaultSettings())),
      nativeAdManager_(core_) {}

// Loaders hold the core too and may outlive the kit, so it is shut down explicitly.
Kit::~Kit() { core_->Shutdown(); }

Kit& Kit::Current() { return engine::Engine::current().Get<Kit>(); }

sim::KitSettings Kit::DefaultSettings() {
  sim::KitSettings settings;
  settings.noFillError = {20001, "no ad to fill"};
  return settings;
}

std::shared_ptr<AdNative> Kit::CreateAdNative() { return std::make_shared<AdNative>(core_); }

void Kit::RequestPermissionIfNecessary() {
  if (permissionPrompts_ > 0) return;
  ++permissionPrompts_;
  engine::log::Info("{}: asked for its permissions; granted", core_->name());
}

void Kit::Track(std::shared_ptr<AppDownload> download) {
  // A download listed twice would advance twice per frame.
  if (std::find(downloads_.begin(), downloads_.end(), download) == downloads_.end())
    downloads_.push_back(std::move(download));
}

void Kit::OnPhase(engine::Phase phase) {
  if (phase == engine::Phase::Input) core_->AdvanceClock();
  if (phase != engine::Phase::Animation) return;
  // Copied: a report may start another download.
  auto running = downloads_;
  for (auto& download : running) download->Advance(engine::Time::unscaledDeltaTime());
  // Works on the live list, so downloads added by a report during the loop are not lost.
  std::erase_if(downloads_, [](const auto& d) { return !d->needsFrames(); });
}

}  // namespace sdk::second
