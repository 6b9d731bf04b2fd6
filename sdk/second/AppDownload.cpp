/*
 * Moves a simulated download between states from two main-thread inputs: Tap changes what the
 * viewer controls, Advance adds bytes and then counts down the installation. Starting hands the
 * object to the Kit through Track. Each report copies its figures at that moment and goes to the
 * listener on the delivery thread, so the listener never reads the main thread's counters.
 */
#include "sdk/second/AppDownload.h"

#include <algorithm>

#include "sdk/second/Kit.h"

namespace sdk::second {

AppDownload::AppDownload(std::shared_ptr<sim::KitCore> core, sim::AppOffer offer)
    : core_(std::move(core)), offer_(std::move(offer)) {}

void AppDownload::SetListener(std::shared_ptr<AppDownloadListener> listener) {
  {
    std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
  }
  // Checked again on the main thread, since a tap may start the download before the posted call
  // runs.
  if (state_ != State::Idle) return;
  core_->OnMainThread([self = shared_from_this()] {
    if (self->state_ == State::Idle) self->Report([](AppDownloadListener& l) { l.OnIdle(); });
  });
}

void AppDownload::Tap() {
  switch (state_) {
    case State::Idle:
    case State::Paused: StartOrResume(); break;
    case State::Failed:
      // A retry clears the bytes and the quarter count, so progress is reported afresh. hasFailed_
      // stays set, which keeps the retry from failing at the same point.
      currentBytes_ = 0;
      quartersReported_ = 0;
      StartOrResume();
      break;
    case State::Active:
      state_ = State::Paused;
      Report([t = offer_.totalBytes, c = currentBytes_, f = offer_.fileName, a = offer_.appName](AppDownloadListener& l) {
        l.OnDownloadPaused(t, c, f, a);
      });
      break;
    case State::Finished:
    case State::Installed: break;
  }
}

void AppDownload::StartOrResume() {
  state_ = State::Active;
  ReportActive();
  // Also runs on resume and retry, so Track can be handed the same download more than once.
  Kit::Current().Track(shared_from_this());
}

void AppDownload::ReportActive() {
  Report([t = offer_.totalBytes, c = currentBytes_, f = offer_.fileName, a = offer_.appName](AppDownloadListener& l) {
    l.OnDownloadActive(t, c, f, a);
  });
}

void AppDownload::Advance(double seconds) {
  if (state_ == State::Finished) {
    installLeft_ -= seconds;
    if (installLeft_ > 0) return;
    state_ = State::Installed;
    Report([f = offer_.fileName, a = offer_.appName](AppDownloadListener& l) { l.OnInstalled(f, a); });
    return;
  }
  if (state_ != State::Active) return;
  double total = static_cast<double>(offer_.totalBytes);
  // 1000 bytes over 4 seconds gives 250 a second. A duration of zero or less gives the whole size
  // per second instead of dividing by zero.
  double perSecond = offer_.downloadSeconds > 0 ? total / offer_.downloadSeconds : total;
  // Capped at the total, and a negative time step counts as zero, so progress does not run
  // backwards.
  double reached = std::min(total, currentBytes_ + perSecond * std::max(seconds, 0.0));
  if (offer_.failsAtFraction && !hasFailed_ && reached >= *offer_.failsAtFraction * total) {
    hasFailed_ = true;
    // Progress is set to the failure point, not to where the frame got: failing at 0.5 of 1000
    // bytes reports 500 even if this step reached 750.
    currentBytes_ = static_cast<std::int64_t>(*offer_.failsAtFraction * total);
    state_ = State::Failed;
    Report([t = offer_.totalBytes, c = currentBytes_, f = offer_.fileName, a = offer_.appName](AppDownloadListener& l) {
      l.OnDownloadFailed(t, c, f, a);
    });
    return;
  }
  currentBytes_ = static_cast<std::int64_t>(reached);
  if (currentBytes_ >= offer_.totalBytes) {
    state_ = State::Finished;
    installLeft_ = offer_.installSeconds;
    Report([t = offer_.totalBytes, f = offer_.fileName, a = offer_.appName](AppDownloadListener& l) {
      l.OnDownloadFinished(t, f, a);
    });
    return;
  }
  // Reaching 600 of 1000 bytes gives 2.4, so quarter 2; a jump there from 200 reports once, not
  // for each quarter passed. The total is not zero here, as an empty file has already finished
  // above.
  int quarters = static_cast<int>(4 * reached / total);
  if (quarters > quartersReported_) {
    quartersReported_ = quarters;
    ReportActive();
  }
}

bool AppDownload::needsFrames() const {
  State s = state_;
  // Failed is left out: a retry goes through StartOrResume, which calls Track again.
  return s == State::Active || s == State::Paused || s == State::Finished;
}

void AppDownload::Report(std::function<void(AppDownloadListener&)> call) {
  // Copied under the lock, then used outside it. The copy keeps the listener alive until delivery,
  // even if SetListener replaces it meanwhile. With no listener set the report is dropped, not
  // kept for a later one.
  std::shared_ptr<AppDownloadListener> listener;
  {
    std::lock_guard lock(listenerMutex_);
    listener = listener_;
  }
  if (!listener) return;
  core_->Deliver(core_->settings().deliveryThread, [listener, call = std::move(call)] { call(*listener); });
}

}  // namespace sdk::second
