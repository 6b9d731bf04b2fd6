#include "engine/net/HttpClient.h"

#include <optional>

#include "engine/net/HttpTransfer.h"
#include "engine/net/Url.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Where a result goes: made on the main thread and only shared (never copied) by the worker, so
// the caller's callback and its captures are copied and destroyed on the main thread alone.
struct Delivery {
  std::string url;
  Completion<HttpResult> completion;
  HttpClient::Callback onDone;

  void Hand(const HttpResult& result) const {
    if (result.error == HttpError::None)
      log::Info("http: GET {:?} answered {}", url, result.status);
    else
      log::Info("http: GET {:?} failed: {}", url, result.errorText);
    completion.Set(result);
    if (onDone) onDone(completion.value());
  }
};

}  // namespace

HttpClient::HttpClient() : engine_(Engine::current()) {}

// Each transfer is abandoned without waiting; nothing is delivered afterwards.
HttpClient::~HttpClient() { transfers_.clear(); }

Completion<HttpResult> HttpClient::Get(std::string_view url, const HttpOptions& options,
                                       Callback onDone) {
  auto delivery =
      std::make_shared<const Delivery>(Delivery{std::string(url), {}, std::move(onDone)});
  Engine* engine = &engine_;
  auto deliver = [engine, delivery](HttpResult result) {
    engine->Post([delivery, result = std::move(result)] { delivery->Hand(result); });
  };

  std::optional<Url> parsed = Url::Parse(url);
  if (!parsed) {
    log::Warn("http: not an http:// or https:// URL: {:?}", delivery->url);
    deliver(HttpResult::Failure(HttpError::BadUrl, "not an http:// or https:// URL"));
    return delivery->completion;
  }
  try {
    auto transfer = std::make_unique<HttpTransfer>(std::move(*parsed), options, deliver);
    if (!transfer->Start()) {
      deliver(HttpResult::Failure(HttpError::Failed, "no thread for the transfer"));
      return delivery->completion;
    }
    transfers_.push_back(std::move(transfer));
  } catch (const std::exception& e) {
    deliver(HttpResult::Failure(HttpError::Failed, e.what()));
  }
  return delivery->completion;
}

void HttpClient::OnPhase(Phase phase) {
  if (phase == Phase::Input) JoinFinished();
}

void HttpClient::JoinFinished() {
  std::erase_if(transfers_, [](const std::unique_ptr<HttpTransfer>& t) { return t->finished(); });
}

}  // namespace engine
