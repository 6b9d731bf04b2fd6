/*
 * Points the engine's log at its own string for as long as it lives. The destructor detaches the
 * log before the string is freed.
 */
#pragma once
// Collects what the engine logs while it is alive.
#include <string>

#include "engine/platform/Log.h"

namespace test_support {

class LogCapture {
 public:
  LogCapture() { engine::log::CaptureInto(&text_); }
  ~LogCapture() { engine::log::CaptureInto(nullptr); }
  // A copy's destructor would end the capture while the first object still lives.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::string& text() const { return text_; }
  bool Contains(const std::string& part) const { return text_.find(part) != std::string::npos; }
  // Overlapping matches count: "aa" occurs twice in "aaa".
  int Count(const std::string& part) const {
    int n = 0;
    for (size_t at = text_.find(part); at != std::string::npos; at = text_.find(part, at + 1)) ++n;
    return n;
  }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace test_support
