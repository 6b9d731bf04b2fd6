#pragma once
// A video of the second kit with one interaction listener of its own kind. The events every kind
// of listener shares (shown, bar tapped, video error) are delivered here; the kinds add what is
// theirs for the video's end and close.
#include <memory>
#include <mutex>

#include "sdk/second/VideoAd.h"

namespace sdk::second {

template <class Listener>
class ListenedVideoAd : public VideoAd {
 protected:
  using VideoAd::VideoAd;

  // Any thread.
  void SetListener(std::shared_ptr<Listener> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
  }
  std::shared_ptr<Listener> CurrentListener() {
    std::lock_guard lock(mutex_);
    return listener_;
  }

  void OnShown() override {
    if (auto l = CurrentListener()) Deliver([l] { l->OnAdShow(); });
  }
  void OnBarClick() override {
    if (auto l = CurrentListener()) Deliver([l] { l->OnAdVideoBarClick(); });
  }
  void OnVideoError() override {
    if (auto l = CurrentListener()) Deliver([l] { l->OnVideoError(); });
  }
  // Every close is heard as many times as the kit's settings ask.
  void DeliverClose(const std::shared_ptr<Listener>& l) {
    for (int i = 0; i < core()->settings().closeDeliveries; ++i) Deliver([l] { l->OnAdClose(); });
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<Listener> listener_;
};

}  // namespace sdk::second
