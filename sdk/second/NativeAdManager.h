#pragma once
// The second kit's native side: it places express banners in the activity and removes them.
// Calls from another thread take effect at the start of the next frame.
#include <memory>

#include "sdk/second/AndroidObject.h"
#include "sdk/second/ExpressAdDislikeCallback.h"
#include "sdk/second/ExpressAdInteractionListener.h"
#include "sdk/sim/KitCore.h"

namespace sdk::second {

class NativeAdManager {
 public:
  explicit NativeAdManager(std::shared_ptr<sim::KitCore> core) : core_(std::move(core)) {}

  // Shows the express ad whose Android object is given at the bottom of the screen, with a
  // dislike button; the listener hears render, show, click and close, the callback the dislike
  // dialog. An object that is not a live express ad's view only logs a developer warning. The
  // stand-in has one screen, so the activity only has to be the game's.
  void ShowExpressBannerAd(const AndroidObject& activity, const AndroidObject& expressAd,
                           std::shared_ptr<ExpressAdInteractionListener> listener,
                           std::shared_ptr<ExpressAdDislikeCallback> dislike);
  // Removes that banner from the screen (its listener hears OnAdClose). Unknown objects and
  // banners not on screen are ignored.
  void DestroyExpressAd(const AndroidObject& expressAd);

 private:
  std::shared_ptr<sim::KitCore> core_;
};

}  // namespace sdk::second
