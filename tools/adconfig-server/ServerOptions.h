#pragma once
// The command line of adconfig-server. Parsing never exits: bad input yields a reason.
#include <string>
#include <vector>

namespace adconfig {

struct ServerOptions {
  int port = 5000;    // 0: any free port (printed at start)
  std::string file;   // the JSON record served for the configuration path
  bool hang = false;  // accept connections and never answer (for client timeout tests)
  int delayMs = 0;    // wait this long before every answer
  bool quiet = false; // no line on standard error per request
  bool help = false;
};

struct ServerOptionsResult {
  ServerOptions options;
  std::string error;  // empty when the command line was understood
};

ServerOptionsResult ParseServerOptions(const std::vector<std::string>& args);
std::string ServerUsage();

}  // namespace adconfig
