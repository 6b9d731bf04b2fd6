#pragma once
// HTTP GET in the background, answered on the main loop. Each Get runs its transfer on a worker
// thread and hands the result back through Engine::Post, so it arrives during a later
// Engine::Frame, never on the worker and never inside Get itself:
//
//   HttpResult answer = co_await engine.Get<HttpClient>().Get(url);     // in a coroutine
//   auto pending = client.Get(url);  ...  if (pending.isDone()) use(pending.value());
//   client.Get(url, {}, [](const HttpResult& r) { ... });               // a callback
//
// Only http:// and https:// URLs are fetched (https verifies the server's certificate); any other
// text ends with HttpError::BadUrl. Nothing here throws. Call Get on the main thread.
//
// When the engine shuts down, transfers still running are abandoned: their results are never
// delivered, and shutdown does not wait for them (a worker still connecting or reading ends by
// itself within its timeouts, or with the process).
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/net/HttpOptions.h"
#include "engine/net/HttpResult.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class Engine;
class HttpTransfer;

class HttpClient : public Subsystem {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  HttpClient();
  ~HttpClient() override;

  // Starts a GET of url. The completion is set on the main thread once the transfer has ended;
  // onDone, when given, runs right after that, also on the main thread.
  Completion<HttpResult> Get(std::string_view url, const HttpOptions& options = {},
                             Callback onDone = {});

  // Worker threads not yet joined. A finished worker is joined at the start of a later frame.
  size_t workerCount() const { return transfers_.size(); }

  void OnPhase(Phase phase) override;

 private:
  void JoinFinished();

  Engine& engine_;
  std::vector<std::unique_ptr<HttpTransfer>> transfers_;
};

}  // namespace engine
