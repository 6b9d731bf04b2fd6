// HttpTransfer in the browser: the GET goes through the browser's own request machinery
// (Emscripten's fetch), which answers on the main thread, so there is no worker thread. The
// same limits hold: the connection and read waits together bound the whole request, and a
// longer body than the cap is dropped with TooLarge.
#include "engine/net/HttpTransfer.h"

#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <chrono>
#include <cstring>
#include <unordered_map>

// The desktop's client class never exists here; the header only holds an empty pointer to it.
namespace httplib {
class Client {};
}  // namespace httplib

namespace engine {
namespace {

// The browser request of each transfer still running.
std::unordered_map<HttpTransfer*, emscripten_fetch_t*>& Requests() {
  static std::unordered_map<HttpTransfer*, emscripten_fetch_t*> requests;
  return requests;
}

struct Pending {
  HttpTransfer* transfer;
  std::chrono::steady_clock::time_point started;
  std::chrono::milliseconds timeout;
  std::size_t cap;
  std::string where;
  std::function<void(HttpTransfer*, HttpResult)> finish;
};

HttpResult ResultOf(const emscripten_fetch_t* fetch, const Pending& pending, bool succeeded) {
  if (fetch->numBytes > 0 && std::uint64_t(fetch->numBytes) > pending.cap)
    return HttpResult::Failure(HttpError::TooLarge, fmt::format("body over {} bytes", pending.cap));
  if (fetch->status != 0) {
    HttpResult result;
    result.status = fetch->status;
    if (succeeded && fetch->data) result.body.assign(fetch->data, std::size_t(fetch->numBytes));
    return result;
  }
  // The browser tells no more than "no answer": a wait that ran out is a timeout, anything
  // earlier a refused, unreachable or forbidden (cross-origin) request.
  if (std::chrono::steady_clock::now() - pending.started >= pending.timeout)
    return HttpResult::Failure(HttpError::TimedOut, "no answer from " + pending.where + " in time");
  return HttpResult::Failure(HttpError::CouldNotConnect, "could not connect to " + pending.where);
}

void Finished(emscripten_fetch_t* fetch, bool succeeded) {
  auto* pending = static_cast<Pending*>(fetch->userData);
  if (!pending) return;  // an abandoned request's close reports the abort; the transfer is gone already
  HttpResult result = ResultOf(fetch, *pending, succeeded);
  Requests().erase(pending->transfer);
  pending->finish(pending->transfer, std::move(result));
  delete pending;
  emscripten_fetch_close(fetch);
}

}  // namespace

HttpTransfer::HttpTransfer(Url url, HttpOptions options, Deliver deliver)
    : url_(std::move(url)), options_(options), deliver_(std::move(deliver)) {}

HttpTransfer::~HttpTransfer() { Abandon(); }

bool HttpTransfer::Start() {
  auto* pending = new Pending{this, std::chrono::steady_clock::now(), options_.connectTimeout + options_.readTimeout,
                              options_.maxBodyBytes, url_.host() + ":" + std::to_string(url_.port()),
                              [](HttpTransfer* self, HttpResult result) {
                                if (!self->abandoned_) self->deliver_(std::move(result));
                                self->finished_ = true;
                              }};
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(pending->timeout.count());
  attr.userData = pending;
  attr.onsuccess = [](emscripten_fetch_t* fetch) { Finished(fetch, true); };
  attr.onerror = [](emscripten_fetch_t* fetch) { Finished(fetch, false); };
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, (url_.origin() + url_.target()).c_str());
  if (!fetch) {
    delete pending;
    return false;
  }
  Requests()[this] = fetch;
  return true;
}

bool HttpTransfer::finished() const { return finished_; }

void HttpTransfer::Abandon() {
  abandoned_ = true;
  auto found = Requests().find(this);
  if (found == Requests().end()) return;
  emscripten_fetch_t* fetch = found->second;
  Requests().erase(found);
  delete static_cast<Pending*>(fetch->userData);
  fetch->userData = nullptr;
  emscripten_fetch_close(fetch);  // aborts the request
  finished_ = true;
}

}  // namespace engine
