#pragma once
// The simulated download of an app that an advertisement offers, on unscaled time. A tap on the
// advertisement starts it, a tap while it runs pauses it, a tap while paused resumes it, a tap
// after a failure starts it again from nothing. It reports as it starts, at each quarter, when it
// pauses, fails or finishes, and when the app is installed. A download fails at most once.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "sdk/second/AppDownloadListener.h"
#include "sdk/sim/KitCore.h"
#include "sdk/sim/KitSettings.h"

namespace sdk::second {

class AppDownload : public std::enable_shared_from_this<AppDownload> {
 public:
  enum class State { Idle, Active, Paused, Failed, Finished, Installed };

  AppDownload(std::shared_ptr<sim::KitCore> core, sim::AppOffer offer);

  // Any thread. Reports OnIdle when nothing has been downloaded yet.
  void SetListener(std::shared_ptr<AppDownloadListener> listener);
  // Main thread: a tap on the advertisement's download area.
  void Tap();
  // Main thread: unscaled seconds since the last frame.
  void Advance(double seconds);

  State state() const { return state_; }
  std::int64_t currentBytes() const { return currentBytes_; }
  const sim::AppOffer& offer() const { return offer_; }
  // Whether it still needs frames (running, paused, or installing).
  bool needsFrames() const;

 private:
  void StartOrResume();
  void ReportActive();
  // Main thread.
  void Report(std::function<void(AppDownloadListener&)> call);

  std::shared_ptr<sim::KitCore> core_;
  sim::AppOffer offer_;
  std::atomic<State> state_{State::Idle};
  std::int64_t currentBytes_ = 0;
  int quartersReported_ = 0;
  double installLeft_ = 0;
  bool hasFailed_ = false;
  std::mutex listenerMutex_;
  std::shared_ptr<AppDownloadListener> listener_;
};

}  // namespace sdk::second
