#pragma once
// One GET on its own worker thread (internal to engine/net; game code uses HttpClient). The
// worker hands its result to deliver exactly once, unless the transfer was cancelled first.
// Destroying a transfer cancels it and joins the worker.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/HttpOptions.h"
#include "engine/net/HttpResult.h"
#include "engine/net/Url.h"

namespace httplib {
class Client;
}

namespace engine {

class HttpTransfer {
 public:
  using Deliver = std::function<void(HttpResult)>;

  HttpTransfer(Url url, HttpOptions options, Deliver deliver);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Starts the worker. False when no thread could be made; nothing is delivered then.
  bool Start();
  // The worker has handed over its result (or skipped it after a cancel) and is ending.
  bool finished() const;
  // Cuts the connection, waits for the worker to end and joins it. Its result is dropped.
  void Cancel();

 private:
  void Run();
  HttpResult Perform();

  Url url_;
  HttpOptions options_;
  Deliver deliver_;
  std::unique_ptr<httplib::Client> client_;
  std::thread worker_;
  std::atomic<bool> cancelled_{false};
  mutable std::mutex mutex_;
  std::condition_variable finishedSignal_;
  bool finished_ = false;
};

}  // namespace engine
