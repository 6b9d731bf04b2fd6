#pragma once
// Hears how a full-screen-video load ends: exactly one of OnError and the two load calls, then,
// for a loaded video, OnFullScreenVideoCached. Called on the kit's delivery thread.
#include <memory>
#include <string>

namespace sdk::second {

class FullScreenVideoAd;

class FullScreenVideoAdListener {
 public:
  virtual ~FullScreenVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
  virtual void OnExpressFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
  virtual void OnFullScreenVideoCached() = 0;
};

}  // namespace sdk::second
