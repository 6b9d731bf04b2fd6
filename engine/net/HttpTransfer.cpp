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

std::size_t DeclaredLength(const httplib::Response& response) {
  std::string text = response.get_header_value("Content-Length");
  std::size_t length = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (ec == std::errc::result_out_of_range) return std::numeric_limits<std::size_t>::max();
  return ec == std::errc() && end == text.data() + text.size() ? length : 0;
}

}  // namespace

HttpTransfer::HttpTransfer(Url url, HttpOptions options, Deliver deliver) : job_(std::make_shared<Job>()) {
  job_->client = std::make_unique<httplib::Client>(url.origin());
  job_->url = std::move(url);
  job_->options = options;
  job_->deliver = std::move(deliver);
}

HttpTransfer::~HttpTransfer() { Abandon(); }

bool HttpTransfer::Start() {
  try {
    worker_ = std::thread([job = job_] { Run(job); });
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

bool HttpTransfer::finished() const {
  std::lock_guard lock(job_->mutex);
  return job_->finished;
}

void HttpTransfer::Abandon() {
  bool finished = false;
  {
    std::lock_guard lock(job_->mutex);
    job_->abandoned = true;
    finished = job_->finished;
  }
  if (!worker_.joinable()) return;
  // Cutting a connection attempt would wait for it (the client holds its socket lock while it
  // connects), so an unfinished worker is let go instead; it holds its own share of the job.
  if (finished) worker_.join();
  else worker_.detach();
}

void HttpTransfer::Run(const std::shared_ptr<Job>& job) {
  HttpResult result;
  try {
    result = Perform(*job);
  } catch (const std::exception& e) {
    result = HttpResult::Failure(HttpError::Failed, e.what());
  } catch (...) {
    result = HttpResult::Failure(HttpError::Failed, "unknown failure");
  }
  std::lock_guard lock(job->mutex);
  try {
    if (!job->abandoned) job->deliver(std::move(result));
  } catch (...) {
    // Out of memory while posting: the completion stays unset rather than the game ending.
  }
  job->finished = true;
}

HttpResult HttpTransfer::Perform(Job& job) {
  auto toSeconds = [](std::chrono::milliseconds ms) { return ms.count() / 1000; };
  auto toMicros = [](std::chrono::milliseconds ms) { return (ms.count() % 1000) * 1000; };
  job.client->set_connection_timeout(toSeconds(job.options.connectTimeout),
                                  toMicros(job.options.connectTimeout));
  job.client->set_read_timeout(toSeconds(job.options.readTimeout), toMicros(job.options.readTimeout));
  job.client->set_write_timeout(toSeconds(job.options.readTimeout), toMicros(job.options.readTimeout));

  std::string body;
  bool tooLarge = false;
  const std::size_t cap = job.options.maxBodyBytes;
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
  httplib::Result answer = job.client->Get(job.url.target(), acceptHeaders, acceptChunk);
  auto waited = std::chrono::steady_clock::now() - started;

  if (answer) {
    HttpResult result;
    result.status = answer->status;
    result.body = std::move(body);
    return result;
  }
  const std::string where = job.url.host() + ":" + std::to_string(job.url.port());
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
      if (waited >= job.options.readTimeout)
        return HttpResult::Failure(HttpError::TimedOut, "no answer from " + where + " in time");
      return HttpResult::Failure(HttpError::Failed, "connection to " + where + " closed before the answer");
    default:
      return HttpResult::Failure(HttpError::Failed, httplib::to_string(answer.error()));
  }
}

}  // namespace engine
