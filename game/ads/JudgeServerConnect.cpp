/*
 * Runs the configuration request once and turns its outcome into a network choice. Start launches
 * SendRequest, which waits without blocking the game and hands the answer to Decide. A late
 * answer, a failed transfer, a malformed body or a foreign game id ends in DefaultADSetting, a
 * matching record in ServiceADSetting. Both set `useADType` first, then log, then call SwitchAd;
 * the order matters because the later steps read that field, and so does the first network's
 * adapter when it starts.
 */
#include "game/ads/JudgeServerConnect.h"

#include <memory>

#include "engine/data/JsonRecord.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "game/core/KeepOneInstance.h"

namespace game {
namespace {

std::string Quoted(const std::optional<std::string>& value) {
  return value ? fmt::format("\"{}\"", *value) : std::string("missing");
}

std::string TransferFailure(const engine::HttpResult& answer) {
  switch (answer.error) {
    // With no transfer error a reply did come but was not accepted, so its status is what explains
    // the failure.
    case engine::HttpError::None: return fmt::format("the server answered HTTP {}", answer.status);
    case engine::HttpError::TooLarge:
      return fmt::format("the answer is larger than {} bytes", JudgeServerConnect::kMaxAnswerBytes);
    case engine::HttpError::TimedOut: return "the transfer timed out: " + answer.errorText;
    default: return "no answer: " + answer.errorText;
  }
}

}  // namespace

void JudgeServerConnect::Reflect(engine::Reflector& r) {
  r.Field("useADType", useADType);
  r.Field("google", google);
  r.Field("pangle", pangle);
  r.Operation("SwitchAd", [this] { SwitchAd(); });
}

void JudgeServerConnect::Awake() { KeepOneInstance(_judgeServerConnect, *this); }

void JudgeServerConnect::Start() {
  // A second copy is destroyed at the end of its first frame; it must not ask as well.
  if (_judgeServerConnect.get() == this) StartCoroutine(SendRequest());
}

ADType JudgeServerConnect::ChosenNetwork() {
  JudgeServerConnect* selection = _judgeServerConnect.get();
  return selection ? selection->useADType : ADType::Admob;
}

std::string JudgeServerConnect::ConfigurationUrl() {
  // Trailing slashes are removed because kConfigPath begins with one: a setting ending in `5000/`
  // gives `5000/v1/adconfig/7`, not `5000//v1/adconfig/7`.
  std::string server = engine::Engine::current().Get<engine::Settings>().GetString(kServerSetting, "");
  while (!server.empty() && server.back() == '/') server.pop_back();
  return server + kConfigPath;
}

engine::Coroutine JudgeServerConnect::SendRequest() {
  const std::string url = ConfigurationUrl();
  engine::HttpOptions limits;
  limits.connectTimeout = kConnectTimeout;
  limits.readTimeout = std::chrono::milliseconds(static_cast<long>(kAnswerTimeoutSeconds * 1000));
  limits.maxBodyBytes = kMaxAnswerBytes;
  engine::Completion<engine::HttpResult> pending = engine::Engine::current().Get<engine::HttpClient>().Get(url, limits);
  // The read limit above becomes 5.0 * 1000 = 5000 ms; this separate deadline bounds the whole
  // wait, connecting included, and runs on unscaled time so that a frozen game still reaches it.
  const double deadline = engine::Time::unscaledTime() + kAnswerTimeoutSeconds;
  // A named awaitable: g++ 12 destroys a temporary one with captures twice across the suspension.
  const engine::WaitUntil answeredOrLate{
      [pending, deadline] { return pending.isDone() || engine::Time::unscaledTime() >= deadline; }};
  co_await answeredOrLate;
  // Completion is tested rather than the clock, so an answer that is there when the wait ends is
  // used even if the deadline has passed too.
  if (!pending.isDone()) {
    DefaultADSetting(fmt::format("no answer from {} within {} s", url, kAnswerTimeoutSeconds));
    co_return;
  }
  Decide(pending.value(), url);
}

void JudgeServerConnect::Decide(const engine::HttpResult& answer, const std::string& url) {
  if (!answer.ok()) {
    DefaultADSetting(fmt::format("{}: {}", url, TransferFailure(answer)));
    return;
  }
  std::optional<RequestData> record = engine::ReadJsonRecord<RequestData>(answer.body);
  if (!record) {
    DefaultADSetting("the answer is not a JSON object");
    return;
  }
  requestData = std::move(*record);
  // A record without a game id is refused as well, since an empty optional never equals a string.
  // `requestData` already holds the refused record at this point.
  if (requestData.game != kGameId) {
    DefaultADSetting(fmt::format("the record is for game {}, not {}", Quoted(requestData.game), kGameId));
    return;
  }
  ServiceADSetting();
}

void JudgeServerConnect::ServiceADSetting() {
  const std::string& language = engine::Engine::current().Get<engine::SystemLanguage>().name();
  const bool chinese = language == kChineseLanguage;
  const char* field = chinese ? "type_android_cn" : "type_android_en";
  const std::optional<std::string>& value = chinese ? requestData.type_android_cn : requestData.type_android_en;
  // The comparison is exact and a missing field compares unequal, so anything but
  // kSecondNetworkValue gives Admob. For the language Chinese only type_android_cn counts; for any
  // other, an empty name included, only type_android_en.
  useADType = value == kSecondNetworkValue ? ADType::Pangle : ADType::Admob;
  Announce(fmt::format("server answer: {} is {} for the device language {}", field, Quoted(value),
                       language.empty() ? "(none)" : language));
  SwitchAd();
}

void JudgeServerConnect::DefaultADSetting(std::string_view why) {
  useADType = ADType::Admob;
  Announce(fmt::format("fallback: {}", why));
  SwitchAd();
}

void JudgeServerConnect::Announce(std::string_view reason) const {
  engine::log::Info("ad network: {} ({})", ADTypeName(useADType), reason);
}

void JudgeServerConnect::SwitchAd() {
  engine::GameObject* chosen = useADType == ADType::Pangle ? pangle.get() : google.get();
  if (chosen) chosen->SetActive(true);
  else engine::log::Warn("ad network: the {} adapter object is not set; no advertisements", ADTypeName(useADType));
}

}  // namespace game
