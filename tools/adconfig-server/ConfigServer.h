#pragma once
// The development configuration server: answers GET /v1/adconfig/7 with a JSON file, read anew
// at every request so a test can change it between requests, and every other path with 404. It
// listens on 127.0.0.1 only. A file that cannot be read answers 500 with a short body that names
// no path (the path goes to standard error). The file is served as it is, valid JSON or not, so
// clients can be tested against broken records too.
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "ServerOptions.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace adconfig {

class ConfigServer {
 public:
  static constexpr const char* kHost = "127.0.0.1";
  static constexpr const char* kConfigPath = "/v1/adconfig/7";

  explicit ConfigServer(ServerOptions options);
  ~ConfigServer();
  ConfigServer(const ConfigServer&) = delete;
  ConfigServer& operator=(const ConfigServer&) = delete;

  // Binds the port (0: a free one). Returns the bound port, or -1 and sets error.
  int Bind(std::string& error);
  // Serves on the bound port until Stop. Returns false when it could not serve.
  bool Serve();
  // Any thread: ends Serve and releases requests that hang or wait.
  void Stop();
  int port() const { return port_; }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response);
  template <class... Args>
  void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (!options_.quiet)
      fmt::print(stderr, "adconfig-server: {}\n", fmt::format(format, std::forward<Args>(args)...));
  }
  // Waits, or returns false at once when the server stops meanwhile.
  bool WaitUnlessStopped(std::chrono::milliseconds duration);

  ServerOptions options_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = -1;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  bool serveStarted_ = false;
  std::atomic<bool> serveReturned_{false};
};

}  // namespace adconfig
