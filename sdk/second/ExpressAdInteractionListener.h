#pragma once
// Hears what happens to an express banner once the native ad manager has placed it, on the kit's
// delivery thread: OnRenderSuccess (its size in dp) or OnRenderFail, OnAdShow, OnAdClicked for a
// tap on it, OnAdClose when it is destroyed.
#include <string>

namespace sdk::second {

class ExpressAdInteractionListener {
 public:
  virtual ~ExpressAdInteractionListener() = default;
  virtual void OnAdClicked() = 0;
  virtual void OnAdShow() = 0;
  virtual void OnRenderFail(int code, const std::string& message) = 0;
  virtual void OnRenderSuccess(float width, float height) = 0;
  virtual void OnAdClose() = 0;
};

}  // namespace sdk::second
