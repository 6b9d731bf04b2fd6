#pragma once
// What the second kit's rewarded and full-screen videos share: a loaded video of a slot, shown
// once over the whole screen, and the download of the app it may advertise. Subclasses turn the
// card's events into their own listener's calls.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "sdk/second/AdSlot.h"
#include "sdk/second/AppDownload.h"
#include "sdk/second/AppDownloadListener.h"
#include "sdk/sim/AdFormat.h"
#include "sdk/sim/KitCore.h"

namespace sdk::second {

class VideoAd : public std::enable_shared_from_this<VideoAd> {
 public:
  virtual ~VideoAd() = default;
  VideoAd(const VideoAd&) = delete;
  VideoAd& operator=(const VideoAd&) = delete;

  // Any thread. The listener hears the download of the advertised app, if the video offers one.
  void SetDownloadListener(std::shared_ptr<AppDownloadListener> listener);
  const AdSlot& slot() const { return slot_; }
  // The app download a tap on the video starts, or null when it advertises no app.
  const std::shared_ptr<AppDownload>& appDownload() const { return download_; }
  bool wasShown() const { return shown_; }

 protected:
  // Any thread. app: the app the video advertises, if any.
  VideoAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, sim::AdFormat format, std::optional<sim::AppOffer> app);

  // Any thread (from another one it shows at the start of the next frame). A video shows once;
  // later calls only log a developer warning.
  void ShowVideo();
  // Main thread: runs fn on the thread that delivers the kit's events.
  void Deliver(std::function<void()> fn);
  const std::shared_ptr<sim::KitCore>& core() const { return core_; }

  // The card's events, on the main thread.
  virtual void OnShown() = 0;
  virtual void OnBarClick() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnWatchedToEnd() = 0;
  virtual void OnClosed(bool watchedToEnd) = 0;

 private:
  void ShowOnMainThread();

  std::shared_ptr<sim::KitCore> core_;
  AdSlot slot_;
  sim::AdFormat format_;
  std::shared_ptr<AppDownload> download_;
  std::atomic<bool> shown_{false};
};

}  // namespace sdk::second
