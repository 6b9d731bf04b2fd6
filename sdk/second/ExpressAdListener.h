#pragma once
// Hears how an express (template) ad load ends: OnError, or OnExpressAdLoad with the ads, which
// may be an empty list. Called on the kit's delivery thread.
#include <memory>
#include <string>
#include <vector>

namespace sdk::second {

class ExpressAd;

class ExpressAdListener {
 public:
  virtual ~ExpressAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnExpressAdLoad(std::vector<std::shared_ptr<ExpressAd>> ads) = 0;
};

}  // namespace sdk::second
