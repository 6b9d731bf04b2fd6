/*
 * Builds each line as prefix, message and newline and sends it to the captured string if one is
 * set, else to standard error. Write does not test the verbose flag; the Info template does that
 * before it formats.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine::log {
namespace {
bool verbose = false;
std::string* capture = nullptr;

const char* Prefix(Level level) {
  switch (level) {
    case Level::Info: return "";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
  }
  return "";
}
}  // namespace

void SetVerbose(bool on) { verbose = on; }
bool IsVerbose() { return verbose; }
// The sink is only pointed to, so it must outlive the capture.
void CaptureInto(std::string* sink) { capture = sink; }

void Write(Level level, std::string_view message) {
  if (capture) {
    capture->append(Prefix(level)).append(message).append("\n");
    return;
  }
  // A string_view need not end in a null character, so its length goes along as the precision.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

}  // namespace engine::log
