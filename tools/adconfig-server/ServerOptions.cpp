/*
 * Turns the argument list into options in one pass from left to right, then checks that a file was
 * named. The first bad argument ends the pass with an error, and the options then hold only what
 * was read so far, so callers must look at the error first. When an option is repeated, the last
 * value wins.
 */
#include "ServerOptions.h"

#include <charconv>

namespace adconfig {
namespace {

// Accepts a decimal number only if it fills the whole text: "80x" stops at the x and fails, as do
// "" and "+80". The range is checked after out is written, so "70000" for a port leaves 70000 in
// out although the result is false.
bool ParseWhole(const std::string& text, int low, int high, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

ServerOptionsResult ParseServerOptions(const std::vector<std::string>& args) {
  ServerOptionsResult result;
  ServerOptions& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Every option that reads args[++i] below must be listed here, because this check is what
    // keeps that read inside the vector.
    bool takesValue = arg == "--port" || arg == "--file" || arg == "--delay";
    if (takesValue && i + 1 >= args.size()) {
      result.error = arg + " needs a value";
      return result;
    }
    if (arg == "--help" || arg == "-h") o.help = true;
    else if (arg == "--hang") o.hang = true;
    else if (arg == "--quiet") o.quiet = true;
    else if (arg == "--file") o.file = args[++i];
    else if (arg == "--port") {
      if (!ParseWhole(args[++i], 0, 65535, o.port)) {
        result.error = "--port takes a port number from 0 to 65535";
        return result;
      }
    } else if (arg == "--delay") {
      if (!ParseWhole(args[++i], 0, 3'600'000, o.delayMs)) {
        result.error = "--delay takes milliseconds from 0 to 3600000";
        return result;
      }
    } else {
      result.error = "unknown option " + arg;
      return result;
    }
  }
  // Help lifts the need for a file but no other check: "--help --bogus" is still an error.
  if (!o.help && o.file.empty()) result.error = "--file is required";
  return result;
}

std::string ServerUsage() {
  return "Usage: adconfig-server --file RECORD.json [options]\n"
         "\n"
         "Answers GET /v1/adconfig/7 with the file's contents (read anew for every request),\n"
         "every other path with 404, on 127.0.0.1 only.\n"
         "\n"
         "  --file FILE     the JSON record to serve (required)\n"
         "  --port N        the port (default 5000; 0 picks a free one)\n"
         "  --delay MS      wait MS milliseconds before every answer\n"
         "  --hang          accept connections but never answer\n"
         "  --quiet         no line on standard error for each request\n"
         "  --help          this text\n";
}

}  // namespace adconfig
