#pragma once
// A loaded full-screen video of the second kit, handed over by FullScreenVideoAdListener. Set its
// listeners, then show it once. It pays nothing; the viewer may skip it once its close button
// shows.
#include <memory>

#include "sdk/second/FullScreenAdInteractionListener.h"
#include "sdk/second/ListenedVideoAd.h"

namespace sdk::second {

class FullScreenVideoAd : public ListenedVideoAd<FullScreenAdInteractionListener> {
 public:
  FullScreenVideoAd(std::shared_ptr<sim::KitCore> core, AdSlot slot, std::optional<sim::AppOffer> app);

  // Any thread. The listener hears the shown video's events.
  void SetFullScreenVideoAdInteractionListener(std::shared_ptr<FullScreenAdInteractionListener> listener) {
    SetListener(std::move(listener));
  }
  // Covers the game with the video (see VideoAd::ShowVideo).
  void ShowFullScreenVideoAd() { ShowVideo(); }

 private:
  void OnWatchedToEnd() override;
  void OnClosed(bool watchedToEnd) override;
};

}  // namespace sdk::second
