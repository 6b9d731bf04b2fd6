#pragma once
// One GET on its own worker thread (internal to engine/net; game code uses HttpClient). The
// worker hands its result to deliver exactly once, unless the transfer was abandoned first.
// Destroying a transfer abandons it: a finished worker is joined, one still connecting or reading
// is left to end by itself (within its timeouts) with everything it uses, so that the game never
// waits on the network when it quits.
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
  // The worker has handed over its result (or skipped it once abandoned) and is ending.
  bool finished() const;
  // From now on nothing is delivered; the worker is joined when it has finished and otherwise
  // left to end on its own. Returns at once.
  void Abandon();

 private:
#if defined(__EMSCRIPTEN__)
  // In a browser the page's own request does the work, with no thread of ours.
  Url url_;
  HttpOptions options_;
  Deliver deliver_;
  bool abandoned_ = false;
  bool finished_ = false;
#else
  // What the worker uses, shared with it so that it may outlive the transfer.
  struct Job {
    Url url;
    HttpOptions options;
    Deliver deliver;
    std::unique_ptr<httplib::Client> client;
    std::mutex mutex;  // guards the two flags, and delivery against Abandon
    bool abandoned = false;
    bool finished = false;
  };
  static void Run(const std::shared_ptr<Job>& job);
  static HttpResult Perform(Job& job);

  std::shared_ptr<Job> job_;
  std::thread worker_;
#endif
};

}  // namespace engine
