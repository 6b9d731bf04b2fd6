/*
 * Turns Android objects back into express ads and places or removes them on the main thread.
 */
#include "sdk/second/NativeAdManager.h"

#include "engine/platform/Log.h"
#include "sdk/second/ExpressAd.h"

namespace sdk::second {
namespace {

std::shared_ptr<ExpressAd> ExpressAdOf(const AndroidObject& object) {
  // The static cast below checks nothing at run time, so the class name has to match first. An ad
  // that is already gone locks to null.
  if (object.className != ExpressAd::kAndroidClassName) return nullptr;
  return std::static_pointer_cast<ExpressAd>(object.peer.lock());
}

}  // namespace

void NativeAdManager::ShowExpressBannerAd(const AndroidObject&, const AndroidObject& expressAd,
                                          std::shared_ptr<ExpressAdInteractionListener> listener,
                                          std::shared_ptr<ExpressAdDislikeCallback> dislike) {
  core_->OnMainThread([core = core_, expressAd, listener = std::move(listener), dislike = std::move(dislike)] {
    // Resolved here and not at the call, since the object's weak peer may expire while the task
    // waits.
    auto ad = ExpressAdOf(expressAd);
    if (!ad) {
      engine::log::Warn("{}: ShowExpressBannerAd got no live express ad view", core->name());
      return;
    }
    ad->Place(listener, dislike);
  });
}

void NativeAdManager::DestroyExpressAd(const AndroidObject& expressAd) {
  core_->OnMainThread([expressAd] {
    if (auto ad = ExpressAdOf(expressAd)) ad->Remove();
  });
}

}  // namespace sdk::second
