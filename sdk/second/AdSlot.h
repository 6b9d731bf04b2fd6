#pragma once
// The description of one load: which slot, the sizes the game accepts and what to tell the
// network. Immutable once built; build a new one for every load.
#include <optional>
#include <string>

#include "sdk/second/AdOrientation.h"

namespace sdk::second {

struct ExpressViewSize {
  float width = 0;  // dp
  float height = 0;
  bool operator==(const ExpressViewSize&) const = default;
};

struct ImageSize {
  int width = 0;  // pixels
  int height = 0;
  bool operator==(const ImageSize&) const = default;
};

class AdSlot {
 public:
  class Builder;

  const std::string& codeId() const { return codeId_; }
  const std::optional<ExpressViewSize>& expressViewSize() const { return expressViewSize_; }
  bool supportsDeepLink() const { return supportsDeepLink_; }
  const std::optional<ImageSize>& imageSize() const { return imageSize_; }
  const std::string& userId() const { return userId_; }
  const std::string& mediaExtra() const { return mediaExtra_; }
  int adCount() const { return adCount_; }
  AdOrientation orientation() const { return orientation_; }

 private:
  AdSlot() = default;

  std::string codeId_;
  std::optional<ExpressViewSize> expressViewSize_;
  bool supportsDeepLink_ = false;
  std::optional<ImageSize> imageSize_;
  std::string userId_;
  std::string mediaExtra_;
  int adCount_ = 1;
  AdOrientation orientation_ = AdOrientation::Vertical;
};

class AdSlot::Builder {
 public:
  Builder& SetCodeId(std::string codeId);
  Builder& SetExpressViewAcceptedSize(float width, float height);
  Builder& SetSupportDeepLink(bool supported);
  Builder& SetImageAcceptedSize(int width, int height);
  Builder& SetUserID(std::string userId);
  Builder& SetMediaExtra(std::string mediaExtra);
  // How many ads one express load returns (default 1).
  Builder& SetAdCount(int count);
  Builder& SetOrientation(AdOrientation orientation);
  AdSlot Build() const { return slot_; }

 private:
  AdSlot slot_;
};

}  // namespace sdk::second
