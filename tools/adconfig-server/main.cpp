// adconfig-server: the development stand-in for the maker's ad configuration server.
#include <fmt/format.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ConfigServer.h"
#include "ServerOptions.h"

namespace {

// Ctrl-C and kill stop the server cleanly: the signals are taken by a thread of their own, so
// no request thread is interrupted and Stop runs outside a signal handler.
std::thread StopOnSignals(adconfig::ConfigServer& server, sigset_t signals) {
  return std::thread([&server, signals] {
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  adconfig::ServerOptionsResult parsed = adconfig::ParseServerOptions(args);
  if (!parsed.error.empty()) {
    fmt::print(stderr, "adconfig-server: {}\n\n{}", parsed.error, adconfig::ServerUsage());
    return 2;
  }
  if (parsed.options.help) {
    fmt::print("{}", adconfig::ServerUsage());
    return 0;
  }
  if (!std::filesystem::exists(parsed.options.file))
    fmt::print(stderr, "adconfig-server: warning: {} does not exist; requests get 500 until it does\n",
               parsed.options.file);

  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // before any thread starts, so all inherit it

  adconfig::ConfigServer server(parsed.options);
  std::string error;
  int port = server.Bind(error);
  if (port < 0) {
    fmt::print(stderr, "adconfig-server: {}\n", error);
    return 1;
  }
  fmt::print("adconfig-server: listening on http://{}:{}\n", adconfig::ConfigServer::kHost, port);
  std::fflush(stdout);

  std::thread signalThread = StopOnSignals(server, signals);
  bool served = server.Serve();
  // Serve also ends when listening fails; wake the signal thread so it can be joined.
  if (signalThread.joinable()) {
    pthread_kill(signalThread.native_handle(), SIGTERM);
    signalThread.join();
  }
  return served ? 0 : 1;
}
