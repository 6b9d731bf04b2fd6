#pragma once
// The second kit's loader: one object serves every load. Each load runs in the background and
// ends with exactly one of its listener's load or error calls, on the kit's delivery thread; the
// kit holds the listener until then and lets go of it afterwards. Main thread.
#include <memory>

#include "sdk/second/AdSlot.h"
#include "sdk/second/ExpressAdListener.h"
#include "sdk/second/FullScreenVideoAdListener.h"
#include "sdk/second/RewardVideoAdListener.h"
#include "sdk/sim/KitCore.h"

namespace sdk::second {

class AdNative {
 public:
  explicit AdNative(std::shared_ptr<sim::KitCore> core) : core_(std::move(core)) {}

  void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener);
  void LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<FullScreenVideoAdListener> listener);
  // The ads arrive as a list of the slot's ad count.
  void LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<ExpressAdListener> listener);

 private:
  std::shared_ptr<sim::KitCore> core_;
};

}  // namespace sdk::second
