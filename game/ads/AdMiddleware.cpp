/*
 * Routes advertisement requests from screens to the adapter of the chosen network. The show and
 * loaded calls ask JudgeServerConnect::ChosenNetwork() first, then look up that adapter's static
 * handle. If the handle is empty, a show request is only logged and the loaded query answers
 * false. The static request calls go through the newest facade, while payouts pass straight to
 * RewardHandlers without needing an instance.
 */
#include "game/ads/AdMiddleware.h"

#include "engine/platform/Log.h"
#include "game/ads/GoogleAdManager.h"
#include "game/ads/JudgeServerConnect.h"
#include "game/ads/PangolinController.h"
#include "game/ads/RewardHandlers.h"

namespace game {
namespace {

void NoAdapterYet(const char* request, ADType network) {
  engine::log::Info("ads: {} asked for before the {} adapter is active; ignored", request, ADTypeName(network));
}

}  // namespace

void AdMiddleware::Reflect(engine::Reflector& r) {
  r.Field("levelName", levelName);
  r.Operation("ShowInterstitialAd", [this] { ShowInterstitialAd(); });
}

void AdMiddleware::ShowRewardAd(AdType adType) {
  if (JudgeServerConnect::ChosenNetwork() == ADType::Pangle) {
    if (PangolinController* pangle = PangolinController::_pangolinController.get()) pangle->ShowRewardedAd(adType);
    else NoAdapterYet("a rewarded video", ADType::Pangle);
    return;
  }
  GoogleAdManager* google = GoogleAdManager::_googleAdManager.get();
  if (!google) {
    NoAdapterYet("a rewarded video", ADType::Admob);
    return;
  }
  // Stored before the show call because GoogleAdManager reads `adType` only when the reward report
  // arrives, whereas the Pangle adapter takes the kind as an argument.
  google->adType = adType;
  google->ShowRewardedAd();
}

void AdMiddleware::ShowInterstitialAd() {
  if (JudgeServerConnect::ChosenNetwork() == ADType::Pangle) {
    if (PangolinController* pangle = PangolinController::_pangolinController.get()) pangle->ShowFullScreenVideoAd();
    else NoAdapterYet("an interstitial", ADType::Pangle);
    return;
  }
  if (GoogleAdManager* google = GoogleAdManager::_googleAdManager.get()) google->ShowInterstitialAd();
  else NoAdapterYet("an interstitial", ADType::Admob);
}

bool AdMiddleware::AdIsLoaded() const {
  if (JudgeServerConnect::ChosenNetwork() == ADType::Pangle) {
    PangolinController* pangle = PangolinController::_pangolinController.get();
    return pangle && pangle->isRewardedADLoaded();
  }
  GoogleAdManager* google = GoogleAdManager::_googleAdManager.get();
  return google && google->AdIsLoaded();
}

void AdMiddleware::PayReward(AdType kind) { RewardHandlers::Pay(kind); }

void AdMiddleware::RewardAd(AdType adType) {
  // An empty handle drops the request without a log line, unlike a missing adapter.
  if (AdMiddleware* ads = _adMiddleware.get()) ads->ShowRewardAd(adType);
}

void AdMiddleware::InterstitialAd() {
  if (AdMiddleware* ads = _adMiddleware.get()) ads->ShowInterstitialAd();
}

}  // namespace game
