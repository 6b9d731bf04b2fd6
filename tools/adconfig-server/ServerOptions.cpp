/*
 * Turns the words of the command line into options in one pass, stopping at the first word it
 * cannot accept. ArgumentList pairs names with values, ParseWhole checks the numbers, and the
 * caller must look at the error before it uses the options, which may be half filled.
 */
#include "ServerOptions.h"

#include <charconv>

#include "engine/base/ArgumentList.h"

namespace adconfig {
namespace {

// Succeeds only if the whole text is one number within the inclusive limits. out can change even
// on failure: "80x" stores 80 and returns false.
bool ParseWhole(const std::string& text, int low, int high, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

ServerOptionsResult ParseServerOptions(const std::vector<std::string>& args) {
  ServerOptionsResult result;
  ServerOptions& o = result.options;
  // These three names take a value; the other options stand alone.
  const engine::ArgumentList words(args, {"--port", "--file", "--delay"});
  for (const engine::ArgumentList::Word& word : words.words()) {
    const std::string& arg = word.name;
    if (arg == "--help" || arg == "-h") o.help = true;
    else if (arg == "--hang") o.hang = true;
    else if (arg == "--quiet") o.quiet = true;
    else if (word.kind != engine::ArgumentList::Word::Kind::Value) result.error = word.Problem();
    else if (arg == "--file") o.file = word.value;
    else if (arg == "--port" && !ParseWhole(word.value, 0, 65535, o.port))
      result.error = "--port takes a port number from 0 to 65535";
    else if (arg == "--delay" && !ParseWhole(word.value, 0, 3'600'000, o.delayMs))
      result.error = "--delay takes milliseconds from 0 to 3600000";
    // Checked after each word, so the first problem is the one reported.
    if (!result.error.empty()) return result;
  }
  // Help is the one request that needs no file.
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
