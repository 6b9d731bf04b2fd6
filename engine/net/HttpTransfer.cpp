#include "engine/net/HttpTransfer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <charconv>
#include <exception>
#include <limits>

// The system's cpp-httplib is a shared library built with TLS and compression; its classes only
// match when the same switches are set here (the pkg-config flags). Without them a plain GET
// corrupts memory instead of failing to build.
#if !defined(CPPHTTPLIB_OPENSSL_SUPPORT) || !defined(CPPHTTPLIB_ZLIB_SUPPORT) || \
    !defined(CPPHTTPLIB_BROTLI_SUPPORT)
#error "build with the cpp-httplib pkg-config flags (PkgConfig::HTTPLIB)"
#endif

namespace engine {
namespace {

// stop() cuts only a request that is already on its socket; one that has not got there yet
// carries on, so a cancel repeats it at this interval until the worker has ended.
constexpr std::chrono::milliseconds kStopRetry{10};

std::size_t DeclaredLength(const httplib::Response& response) {
  std::string text = response.get_header_value("Content-Length");
  std::size_t length = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (ec == std::errc::result_out_of_range) return std::numeric_limits<std::size_t>::max();
  return ec == std::errc() && end == text.data() + text.size() ? length : 0;
}

}  // namespace

HttpTransfer::HttpTransfer(Url url, HttpOptions options, Deliver deliver)
    : url_(std::move(url)),
      options_(options),
      deliver_(std::move(deliver)),
      client_(std::make_unique<httplib::Client>(url_.origin())) {}

HttpTransfer::~HttpTransfer() { Cancel(); }

bool HttpTransfer::Start() {
  try {
    worker_ = std::thread(&HttpTransfer::Run, this);
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

bool HttpTransfer::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

void HttpTransfer::Cancel() {
  cancelled_ = true;
  if (!worker_.joinable()) return;
  std::unique_lock lock(mutex_);
  while (!finished_) {
    lock.unlock();
    client_->stop();  // waits for a connection attempt in progress, then cuts the socket
    lock.lock();
    finishedSignal_.wait_for(lock, kStopRetry, [this] { return finished_; });
  }
  lock.unlock();
  worker_.join();
}

void HttpTransfer::Run() {
  HttpResult result;
  try {
    result = Perform();
  } catch (const std::exception& e) {
    result = HttpResult::Failure(HttpError::Failed, e.what());
  } catch (...) {
    result = HttpResult::Failure(HttpError::Failed, "unknown failure");
  }
  try {
    if (!cancelled_) deliver_(std::move(result));
  } catch (...) {
    // Out of memory while posting: the completion stays unset rather than the game ending.
  }
  std::lock_guard lock(mutex_);
  finished_ = true;
  finishedSignal_.notify_all();
}

HttpResult HttpTransfer::Perform() {
  auto toSeconds = [](std::chrono::milliseconds ms) { return ms.count() / 1000; };
  auto toMicros = [](std::chrono::milliseconds ms) { return (ms.count() % 1000) * 1000; };
  client_->set_connection_timeout(toSeconds(options_.connectTimeout),
                                  toMicros(options_.connectTimeout));
  client_->set_read_timeout(toSeconds(options_.readTimeout), toMicros(options_.readTimeout));
  client_->set_write_timeout(toSeconds(options_.readTimeout), toMicros(options_.readTimeout));

  std::string body;
  bool tooLarge = false;
  const std::size_t cap = options_.maxBodyBytes;
  auto acceptHeaders = [&](const httplib::Response& response) {
    tooLarge = DeclaredLength(response) > cap;
    return !tooLarge;
  };
  auto acceptChunk = [&](const char* data, std::size_t length) {
    tooLarge = length > cap - body.size();
    if (!tooLarge) body.append(data, length);
    return !tooLarge;
  };

  auto started = std::chrono::steady_clock::now();
  httplib::Result answer = client_->Get(url_.target(), acceptHeaders, acceptChunk);
  auto waited = std::chrono::steady_clock::now() - started;

  if (answer) {
    HttpResult result;
    result.status = answer->status;
    result.body = std::move(body);
    return result;
  }
  const std::string where = url_.host() + ":" + std::to_string(url_.port());
  switch (answer.error()) {
    case httplib::Error::Canceled:
      if (tooLarge) return HttpResult::Failure(HttpError::TooLarge, fmt::format("body over {} bytes", cap));
      return HttpResult::Failure(HttpError::Failed, "cancelled");
    case httplib::Error::Connection:
      return HttpResult::Failure(HttpError::CouldNotConnect, "could not connect to " + where);
    case httplib::Error::ConnectionTimeout:
      return HttpResult::Failure(HttpError::TimedOut, "no connection to " + where + " in time");
    case httplib::Error::Read:
      // A read that gave up after the full wait is the server not answering in time; an earlier
      // one is a connection the server closed.
      if (waited >= options_.readTimeout)
        return HttpResult::Failure(HttpError::TimedOut, "no answer from " + where + " in time");
      return HttpResult::Failure(HttpError::Failed, "connection to " + where + " closed before the answer");
    default:
      return HttpResult::Failure(HttpError::Failed, httplib::to_string(answer.error()));
  }
}

}  // namespace engine
