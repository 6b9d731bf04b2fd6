/*
 * Turns listener calls into short strings in one log, so a test can compare a whole run of calls
 * with a list of words. The load listeners also keep the ads they receive, because a test needs
 * them to go on; the other listeners only record. All of them share the log and the error format
 * through LoggingListener. The log locks itself, but the kept ads are plain fields, so a test
 * reads them after the kit has delivered the load.
 */
#pragma once
// Listeners of the second kit that write every call into an EventLog.
#include "KitTestSupport.h"
#include "sdk/second/AppDownloadListener.h"
#include "sdk/second/ExpressAd.h"
#include "sdk/second/ExpressAdDislikeCallback.h"
#include "sdk/second/ExpressAdInteractionListener.h"
#include "sdk/second/ExpressAdListener.h"
#include "sdk/second/FullScreenAdInteractionListener.h"
#include "sdk/second/FullScreenVideoAd.h"
#include "sdk/second/FullScreenVideoAdListener.h"
#include "sdk/second/RewardAdInteractionListener.h"
#include "sdk/second/RewardVideoAd.h"
#include "sdk/second/RewardVideoAdListener.h"

namespace sdk::testing {

// Inherited privately by the listeners below, so it lends them its helpers without becoming part
// of their public type.
class LoggingListener {
 protected:
  explicit LoggingListener(EventLog& log) : log_(log) {}
  void Add(std::string name) { log_.Add(std::move(name)); }
  static std::string Error(int code, const std::string& message) {
    return "error " + std::to_string(code) + " " + message;
  }

 private:
  // Not owned: the log has to outlive every listener that a kit object may still call.
  EventLog& log_;
};

class RewardLoadLog : public second::RewardVideoAdListener, LoggingListener {
 public:
  explicit RewardLoadLog(EventLog& log) : LoggingListener(log) {}
  // Stays null when the load ends in OnError, which is how a caller tells that there is nothing to
  // show.
  std::shared_ptr<second::RewardVideoAd> ad;
  void OnError(int code, const std::string& message) override { Add(Error(code, message)); }
  void OnRewardVideoAdLoad(std::shared_ptr<second::RewardVideoAd> loaded) override {
    ad = loaded;
    Add("loaded");
  }
  // Fills the same field as the plain load, so callers need not care which came; only the logged
  // word tells them apart.
  void OnExpressRewardVideoAdLoad(std::shared_ptr<second::RewardVideoAd> loaded) override {
    ad = loaded;
    Add("express loaded");
  }
  void OnRewardVideoCached() override { Add("cached"); }
};

class FullScreenLoadLog : public second::FullScreenVideoAdListener, LoggingListener {
 public:
  explicit FullScreenLoadLog(EventLog& log) : LoggingListener(log) {}
  std::shared_ptr<second::FullScreenVideoAd> ad;
  void OnError(int code, const std::string& message) override { Add(Error(code, message)); }
  void OnFullScreenVideoAdLoad(std::shared_ptr<second::FullScreenVideoAd> loaded) override {
    ad = loaded;
    Add("loaded");
  }
  void OnExpressFullScreenVideoAdLoad(std::shared_ptr<second::FullScreenVideoAd> loaded) override {
    ad = loaded;
    Add("express loaded");
  }
  void OnFullScreenVideoCached() override { Add("cached"); }
};

class ExpressLoadLog : public second::ExpressAdListener, LoggingListener {
 public:
  explicit ExpressLoadLog(EventLog& log) : LoggingListener(log) {}
  // Empty after an error and also after a load that returned no ads; the log tells the two apart,
  // "error ..." against "loaded 0".
  std::vector<std::shared_ptr<second::ExpressAd>> ads;
  void OnError(int code, const std::string& message) override { Add(Error(code, message)); }
  void OnExpressAdLoad(std::vector<std::shared_ptr<second::ExpressAd>> loaded) override {
    ads = loaded;
    Add("loaded " + std::to_string(loaded.size()));
  }
};

class RewardShowLog : public second::RewardAdInteractionListener, LoggingListener {
 public:
  explicit RewardShowLog(EventLog& log) : LoggingListener(log) {}
  void OnAdShow() override { Add("show"); }
  void OnAdVideoBarClick() override { Add("bar click"); }
  void OnAdClose() override { Add("close"); }
  void OnVideoComplete() override { Add("complete"); }
  void OnVideoError() override { Add("video error"); }
  // Five gems that were verified give "verify yes 5 gems".
  void OnRewardVerify(bool verified, int amount, const std::string& name) override {
    Add("verify " + std::string(verified ? "yes " : "no ") + std::to_string(amount) + " " + name);
  }
};

class FullScreenShowLog : public second::FullScreenAdInteractionListener, LoggingListener {
 public:
  explicit FullScreenShowLog(EventLog& log) : LoggingListener(log) {}
  void OnAdShow() override { Add("show"); }
  void OnAdVideoBarClick() override { Add("bar click"); }
  void OnAdClose() override { Add("close"); }
  void OnVideoComplete() override { Add("complete"); }
  void OnVideoError() override { Add("video error"); }
  void OnSkippedVideo() override { Add("skipped"); }
};

// One object takes both the banner's own calls and those of its dislike dialog, so their order
// relative to each other shows in the log.
class BannerLog : public second::ExpressAdInteractionListener, public second::ExpressAdDislikeCallback, LoggingListener {
 public:
  explicit BannerLog(EventLog& log) : LoggingListener(log) {}
  void OnAdClicked() override { Add("clicked"); }
  void OnAdShow() override { Add("show"); }
  void OnRenderFail(int code, const std::string& message) override { Add("render " + Error(code, message)); }
  // The casts drop fractions, so 640.0 by 40.0 becomes "640x40" instead of the six decimals
  // to_string gives a float.
  void OnRenderSuccess(float width, float height) override {
    Add("rendered " + std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height)));
  }
  void OnAdClose() override { Add("close"); }
  void OnSelected(int index, const std::string& reason) override {
    Add("disliked " + std::to_string(index) + " " + reason);
  }
  void OnCancel() override { Add("dislike cancelled"); }
  void OnRefuse() override { Add("dislike refused"); }
};

class DownloadLog : public second::AppDownloadListener, LoggingListener {
 public:
  explicit DownloadLog(EventLog& log) : LoggingListener(log) {}
  void OnIdle() override { Add("idle"); }
  // The kit passes the total first while Percent takes the current amount first. Both have the
  // same type, so a swap would compile unnoticed.
  void OnDownloadActive(std::int64_t total, std::int64_t current, const std::string&, const std::string&) override {
    Add("active " + Percent(current, total));
  }
  void OnDownloadPaused(std::int64_t total, std::int64_t current, const std::string&, const std::string&) override {
    Add("paused " + Percent(current, total));
  }
  void OnDownloadFailed(std::int64_t total, std::int64_t current, const std::string&, const std::string&) override {
    Add("failed " + Percent(current, total));
  }
  void OnDownloadFinished(std::int64_t, const std::string& file, const std::string&) override {
    Add("finished " + file);
  }
  void OnInstalled(const std::string&, const std::string& app) override { Add("installed " + app); }

 private:
  // Multiplies before dividing, since current / total in whole numbers would be 0 until the end.
  // The result is cut, not rounded: 37.5 % reads "37%". A total of 0 gives "0%" instead of a
  // division by zero.
  static std::string Percent(std::int64_t current, std::int64_t total) {
    return std::to_string(total > 0 ? current * 100 / total : 0) + "%";
  }
};

}  // namespace sdk::testing
