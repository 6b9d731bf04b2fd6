/*
 * Makes interstitials on the running kit's core; loading, showing and closing come from
 * FullScreenAd, which is given the Interstitial format.
 */
#include "sdk/first/InterstitialAd.h"

#include "sdk/first/Kit.h"

namespace sdk::first {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
  return std::make_shared<InterstitialAd>(Kit::Current().core(), std::move(adUnitId));
}

InterstitialAd::InterstitialAd(std::shared_ptr<sim::KitCore> core, std::string adUnitId)
    : FullScreenAd(std::move(core), std::move(adUnitId), sim::AdFormat::Interstitial) {}

}  // namespace sdk::first
