/*
 * Turns a slot description into ad objects and hands them to a listener. Each load refuses a null
 * listener, copies the settings it needs into a LoadContext, then schedules a callback that builds
 * the ads and reports through that context. The callback owns copies of slot, context and
 * listener, so neither the caller's objects nor the AdNative need outlive the request.
 */
#include "sdk/second/AdNative.h"

#include <vector>

#include "engine/platform/Log.h"
#include "sdk/second/ExpressAd.h"
#include "sdk/second/FullScreenVideoAd.h"
#include "sdk/second/RewardVideoAd.h"

namespace sdk::second {
namespace {

// What a load needs of the settings, read on the main thread when it is asked for.
struct LoadContext {
  // Shared ownership: the core lives at least as long as the load that captured this context.
  std::shared_ptr<sim::KitCore> core;
  sim::DeliveryThread where;
  // Empty when the settings advertise no app; passed on to the ads as it is.
  std::optional<sim::AppOffer> app;
  bool expressVideoLoads;
  // When set, takes the place of the slot's own ad count.
  std::optional<int> expressAdCount;

  explicit LoadContext(std::shared_ptr<sim::KitCore> kitCore) : core(std::move(kitCore)) {
    const sim::KitSettings& s = core->settings();
    where = s.deliveryThread;
    app = s.advertisedApp;
    expressVideoLoads = s.expressVideoLoads;
    expressAdCount = s.expressAdCount;
  }
  // Uses the thread noted when the load was asked for, so a Configure in between does not split
  // one load's reports between threads.
  void Deliver(std::function<void()> fn) const { core->Deliver(where, std::move(fn)); }
};

// Returns true for a null listener, so the caller stops before anything is scheduled. The untyped
// pointer lets one check serve the three listener types.
bool Refuse(const sim::KitCore& core, const void* listener, const char* call) {
  if (listener) return false;
  engine::log::Warn("{}: {} without a listener; nothing is loaded", core.name(), call);
  return true;
}

}  // namespace

void AdNative::LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener) {
  if (Refuse(*core_, listener.get(), "LoadRewardVideoAd")) return;
  LoadContext context(core_);
  core_->ScheduleLoad([context, slot, listener](const sim::LoadOutcome& outcome) {
    if (!outcome.filled) {
      // The error is copied into the delivery because outcome is only a reference, and the
      // delivery may run after this callback has returned.
      context.Deliver([listener, e = outcome.error] { listener->OnError(e.code, e.message); });
      return;
    }
    auto ad = std::make_shared<RewardVideoAd>(context.core, slot, context.app);
    // The setting picks one of the two load calls; the ad object is built the same way for both.
    if (context.expressVideoLoads) context.Deliver([listener, ad] { listener->OnExpressRewardVideoAdLoad(ad); });
    else context.Deliver([listener, ad] { listener->OnRewardVideoAdLoad(ad); });
    // A delivery of its own, handed over after the one that carries the ad.
    context.Deliver([listener] { listener->OnRewardVideoCached(); });
  });
}

void AdNative::LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<FullScreenVideoAdListener> listener) {
  if (Refuse(*core_, listener.get(), "LoadFullScreenVideoAd")) return;
  LoadContext context(core_);
  core_->ScheduleLoad([context, slot, listener](const sim::LoadOutcome& outcome) {
    if (!outcome.filled) {
      context.Deliver([listener, e = outcome.error] { listener->OnError(e.code, e.message); });
      return;
    }
    auto ad = std::make_shared<FullScreenVideoAd>(context.core, slot, context.app);
    // As with rewarded videos, one of the two load calls carries the ad and a separate cached
    // report follows.
    if (context.expressVideoLoads) context.Deliver([listener, ad] { listener->OnExpressFullScreenVideoAdLoad(ad); });
    else context.Deliver([listener, ad] { listener->OnFullScreenVideoAdLoad(ad); });
    context.Deliver([listener] { listener->OnFullScreenVideoCached(); });
  });
}

void AdNative::LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<ExpressAdListener> listener) {
  if (Refuse(*core_, listener.get(), "LoadExpressBannerAd")) return;
  LoadContext context(core_);
  core_->ScheduleLoad([context, slot, listener](const sim::LoadOutcome& outcome) {
    if (!outcome.filled) {
      context.Deliver([listener, e = outcome.error] { listener->OnError(e.code, e.message); });
      return;
    }
    std::vector<std::shared_ptr<ExpressAd>> ads;
    // With a slot count of 3, an unset override gives 3 ads and an override of 1 gives 1. A count
    // of 0 still ends in OnExpressAdLoad, with an empty list, not in OnError.
    int count = context.expressAdCount.value_or(slot.adCount());
    for (int i = 0; i < count; ++i) ads.push_back(std::make_shared<ExpressAd>(context.core, slot, context.app));
    context.Deliver([listener, ads] { listener->OnExpressAdLoad(ads); });
  });
}

}  // namespace sdk::second
