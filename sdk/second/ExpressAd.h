#pragma once
// A loaded express (template) ad of the second kit, used as a banner: handed over by
// ExpressAdListener, placed on screen by the kit's NativeAdManager through its Android object.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "sdk/second/AdSlot.h"
#include "sdk/second/AndroidObject.h"
#include "sdk/second/AppDownload.h"
#include "sdk/second/AppDownloadListener.h"
#include "sdk/second/ExpressAdDislikeCallback.h"
#include "sdk/second/ExpressAdInteractionListener.h"
#include "sdk/sim/KitCore.h"

namespace sdk::second {

class ExpressAd : public std::enable_shared_from_this<ExpressAd> {
 public:
  static constexpr const char* kAndroidClassName = "ExpressAdView";

  // Any thread. app: the app the ad advertises, if any.
  ExpressAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, std::optional<sim::AppOffer> app);
  ExpressAd(const ExpressAd&) = delete;
  ExpressAd& operator=(const ExpressAd&) = delete;

  // Any thread. The banner shows its next creative every `milliseconds` (0: it never rotates).
  void SetSlideIntervalTime(int milliseconds);
  int slideIntervalMs() const { return slideIntervalMs_; }
  // Any thread. The listener hears the download of the advertised app, if the ad offers one.
  void SetDownloadListener(std::shared_ptr<AppDownloadListener> listener);
  // The ad's native view, to hand to the NativeAdManager.
  AndroidObject GetAndroidObject();

  const AdSlot& slot() const { return slot_; }
  const std::shared_ptr<AppDownload>& appDownload() const { return download_; }
  // Main thread.
  bool isOnScreen() const { return banner_ != 0; }

 private:
  friend class NativeAdManager;
  // Main thread: puts the banner at the bottom of the screen, or warns when it is there already.
  void Place(std::shared_ptr<ExpressAdInteractionListener> listener, std::shared_ptr<ExpressAdDislikeCallback> dislike);
  // Main thread: takes it off the screen and reports it closed.
  void Remove();

  std::shared_ptr<sim::KitCore> core_;
  AdSlot slot_;
  std::shared_ptr<AppDownload> download_;
  std::atomic<int> slideIntervalMs_{0};
  std::uint64_t banner_ = 0;
  std::shared_ptr<ExpressAdInteractionListener> listener_;  // main thread, while placed
};

}  // namespace sdk::second
