/*
 * Fills the slot held inside the builder, one field per call, and returns the builder for
 * chaining. Build copies that slot, so later calls leave slots already built unchanged.
 */
#include "sdk/second/AdSlot.h"

#include <algorithm>

namespace sdk::second {

AdSlot::Builder& AdSlot::Builder::SetCodeId(std::string codeId) {
  slot_.codeId_ = std::move(codeId);
  return *this;
}

AdSlot::Builder& AdSlot::Builder::SetExpressViewAcceptedSize(float width, float height) {
  // Even a size of 0 by 0 counts as given; the optional stays empty only if this is not called.
  slot_.expressViewSize_ = ExpressViewSize{width, height};
  return *this;
}

AdSlot::Builder& AdSlot::Builder::SetSupportDeepLink(bool supported) {
  slot_.supportsDeepLink_ = supported;
  return *this;
}

AdSlot::Builder& AdSlot::Builder::SetImageAcceptedSize(int width, int height) {
  slot_.imageSize_ = ImageSize{width, height};
  return *this;
}

AdSlot::Builder& AdSlot::Builder::SetUserID(std::string userId) {
  slot_.userId_ = std::move(userId);
  return *this;
}

AdSlot::Builder& AdSlot::Builder::SetMediaExtra(std::string mediaExtra) {
  slot_.mediaExtra_ = std::move(mediaExtra);
  return *this;
}

AdSlot::Builder& AdSlot::Builder::SetAdCount(int count) {
  // Negative counts become 0: -2 is stored as 0.
  slot_.adCount_ = std::max(count, 0);
  return *this;
}

AdSlot::Builder& AdSlot::Builder::SetOrientation(AdOrientation orientation) {
  slot_.orientation_ = orientation;
  return *this;
}

}  // namespace sdk::second
