#pragma once
// Developer diagnostics on standard error. Players never see these; they are for the people
// running the game from a terminal or reading a test's output.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

// Info lines print only when verbose output is on (--verbose); warnings and errors always print.
void SetVerbose(bool on);
bool IsVerbose();

void Write(Level level, std::string_view message);

// Collects every line instead of printing it, for tests that check what was logged.
// Pass nullptr to print again.
void CaptureInto(std::string* sink);

template <class... Args>
void Info(fmt::format_string<Args...> fmt, Args&&... args) {
  if (IsVerbose()) Write(Level::Info, fmt::format(fmt, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> fmt, Args&&... args) {
  Write(Level::Warning, fmt::format(fmt, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> fmt, Args&&... args) {
  Write(Level::Error, fmt::format(fmt, std::forward<Args>(args)...));
}

}  // namespace engine::log
