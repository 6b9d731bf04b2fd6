#pragma once
// Keeps every pointer and key event the game applies, with its frame's unscaled time, so a run
// can be written out as a recording (InputRecord.h) and played back with InputReplayer. Events
// aimed at a named object (key bindings, the built-in player's taps) are left out: they are not a
// place on the screen, and the keys that caused them are recorded themselves.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputRecord.h"
#include "engine/input/PointerInput.h"

namespace engine {

class InputRecorder {
 public:
  // `position` in screen pixels from the bottom-left, as the input carries it.
  void Pointer(const PointerInput& input, double t, int screenHeight);
  void Key(std::string_view name, bool down, double t);

  const std::vector<InputRecord>& records() const { return records_; }
  // Whether events came in since the last Write.
  bool hasUnwritten() const { return unwritten_; }
  // Replaces `file` with the recording so far (through a temporary file beside it, so a reader or
  // a crash never sees half a file). False with `error` when it cannot be written.
  bool Write(const std::filesystem::path& file, std::string& error);

 private:
  std::vector<InputRecord> records_;
  bool unwritten_ = false;
};

}  // namespace engine
