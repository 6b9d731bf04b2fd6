/*
 * Runs an HTTP server whose single handler decides every answer: hang, delay, 404, 500 or the
 * file. Bind must succeed before Serve, which blocks its thread until Stop is called from another
 * one. The flags stopping_ and serveStarted_ share one mutex, so Serve and Stop agree on which
 * came first, and the same mutex with its condition variable lets Stop wake requests that are
 * still waiting. A stop is final, since stopping_ is never reset.
 */
#include "ConfigServer.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <thread>

#include <httplib.h>

namespace adconfig {
namespace {

// Long but finite: wait_for adds the duration to the current time, and the largest possible
// duration would overflow there.
constexpr auto kForever = std::chrono::hours(24 * 365);

// Leaves out untouched on failure. An empty file counts as read and gives an empty body.
bool ReadWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  out = text.str();
  return true;
}

}  // namespace

ConfigServer::ConfigServer(ServerOptions options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
  server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
}

ConfigServer::~ConfigServer() { Stop(); }

int ConfigServer::Bind(std::string& error) {
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port(kHost);
  } else {
    port_ = server_->bind_to_port(kHost, options_.port) ? options_.port : -1;
  }
  if (port_ < 0) error = fmt::format("cannot listen on {}:{} (in use, or not allowed)", kHost, options_.port);
  return port_;
}

bool ConfigServer::Serve() {
  {
    // If Stop got the lock first, serving is refused here; otherwise Stop sees serveStarted_ and
    // waits for the accept loop before stopping it.
    std::lock_guard lock(mutex_);
    if (port_ < 0 || stopping_) return false;
    serveStarted_ = true;
  }
  bool served = server_->listen_after_bind();
  serveReturned_ = true;
  return served;
}

void ConfigServer::Stop() {
  bool started = false;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    started = serveStarted_;
  }
  stopped_.notify_all();
  // The library ignores a stop that comes before its accept loop has begun, and Serve may have
  // just been entered; the loop begins at once, so this wait is a few instructions long.
  while (started && !server_->is_running() && !serveReturned_) std::this_thread::yield();
  server_->stop();
}

// The wait gives up the mutex, so several requests can wait at once and Stop can still set the
// flag. The predicate also catches a stop that came before the wait began.
bool ConfigServer::WaitUnlessStopped(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  return !stopped_.wait_for(lock, duration, [this] { return stopping_; });
}

void ConfigServer::Answer(const httplib::Request& request, httplib::Response& response) {
  if (options_.hang) {
    WaitUnlessStopped(kForever);
    return;
  }
  // The delay comes before the path is looked at, so 404 and 500 answers are delayed as well.
  if (options_.delayMs > 0 && !WaitUnlessStopped(std::chrono::milliseconds(options_.delayMs))) return;
  if (request.path != kConfigPath) {
    response.status = 404;
    response.set_content("not found\n", "text/plain");
    Log("GET {} -> 404", request.path);
    return;
  }
  std::string body;
  if (!ReadWhole(options_.file, body)) {
    response.status = 500;
    response.set_content("configuration record unavailable\n", "text/plain");
    Log("GET {} -> 500: cannot read {}", request.path, options_.file);
    return;
  }
  response.status = 200;
  response.set_content(body, "application/json; charset=utf-8");
  Log("GET {} -> 200 ({} bytes)", request.path, body.size());
}

}  // namespace adconfig
