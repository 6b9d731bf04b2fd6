#pragma once
// Hears the banner's dislike dialog, on the kit's delivery thread: the reason the player picked
// (its index and text), a cancelled dialog, or a dialog that refused to open. The kit leaves the
// banner on screen; removing it is the game's call.
#include <string>

namespace sdk::second {

class ExpressAdDislikeCallback {
 public:
  virtual ~ExpressAdDislikeCallback() = default;
  virtual void OnSelected(int index, const std::string& reason) = 0;
  virtual void OnCancel() = 0;
  virtual void OnRefuse() = 0;
};

}  // namespace sdk::second
