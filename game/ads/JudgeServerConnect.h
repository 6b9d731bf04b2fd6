#pragma once
// Chooses the ad network once per run: asks the configuration server which network this game
// uses for the device's language, then switches on the scene object of exactly that network's
// adapter (`google` or `pangle`, both inactive until then). A server that cannot be reached,
// answers with an error, answers for another game, sends no JSON object or does not answer in
// time leaves the game on the first network. The choice is logged (verbose) as
// "ad network: Admob" or "ad network: Pangle", followed by the reason.
//
// Lives for the whole run: the first instance survives scene loads and any later one destroys
// its own object.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/RequestData.h"

namespace engine {
struct HttpResult;
}

namespace game {

class JudgeServerConnect : public engine::Component {
 public:
  static inline engine::Ref<JudgeServerConnect> _judgeServerConnect;

  // The settings key of the server's address ("http://host:5000"); --ad-config overrides it.
  static constexpr const char* kServerSetting = "adConfigServer";
  static constexpr const char* kConfigPath = "/v1/adconfig/7";
  static constexpr const char* kGameId = "PricklyRoam";
  static constexpr const char* kChineseLanguage = "Chinese";
  // The value that names the second network in the record.
  static constexpr const char* kSecondNetworkValue = "穿山甲";
  // A server that accepts the connection and never answers must not leave the run without ads:
  // the request gets these limits (the total on unscaled game time) and then counts as failed.
  static constexpr std::chrono::milliseconds kConnectTimeout{3000};
  static constexpr double kAnswerTimeoutSeconds = 5.0;
  static constexpr std::size_t kMaxAnswerBytes = 16 * 1024;

  ADType useADType = ADType::Admob;
  engine::Ref<engine::GameObject> google;
  engine::Ref<engine::GameObject> pangle;
  RequestData requestData;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  // Activates the chosen network's adapter object; never deactivates anything.
  void SwitchAd();

  // The network the running game uses: the selection's choice, or Admob while there is none.
  static ADType ChosenNetwork();
  // The configuration request's address: the server setting followed by kConfigPath.
  static std::string ConfigurationUrl();

 private:
  engine::Coroutine SendRequest();
  void Decide(const engine::HttpResult& answer, const std::string& url);
  void ServiceADSetting();
  void DefaultADSetting(std::string_view why);
  void Announce(std::string_view reason) const;
};

}  // namespace game
