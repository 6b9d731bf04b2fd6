/*
 * Gathers applied pointer and key events in memory and writes them as JSON. Write puts out the
 * full list and keeps it, so a later write contains the earlier events too.
 */
#include "engine/input/InputRecorder.h"

#include <fstream>
#include <system_error>

namespace engine {

void InputRecorder::Pointer(const PointerInput& input, double t, int screenHeight) {
  // The written form has no place for a target object, so such a pointer could not be replayed as
  // it was.
  if (input.forcedTarget) return;
  InputRecord record;
  record.t = t;
  record.kind = input.phase == PointerPhase::Down ? InputRecord::Kind::Down
                : input.phase == PointerPhase::Move ? InputRecord::Kind::Move
                : input.cancelled                   ? InputRecord::Kind::Cancel
                                                    : InputRecord::Kind::Up;
  record.finger = input.pointerId;
  record.x = input.position.x;
  // Records count y from the top: at height 720, y 100 becomes 620. The replayer flips it back
  // with the height it is given.
  record.y = static_cast<float>(screenHeight) - input.position.y;
  records_.push_back(record);
  unwritten_ = true;
}

void InputRecorder::Key(std::string_view name, bool down, double t) {
  InputRecord record;
  record.t = t;
  record.kind = InputRecord::Kind::Key;
  record.key = std::string(name);
  record.down = down;
  records_.push_back(record);
  unwritten_ = true;
}

// Writes a neighbouring file and renames it over the target, so a failed write leaves an earlier
// recording intact. unwritten_ stays set on failure.
bool InputRecorder::Write(const std::filesystem::path& file, std::string& error) {
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << WriteInputRecords(records_);
    out.close();
    // Tested after close, since buffered data may fail to reach the disk only then.
    if (!out) {
      error = "cannot write " + partial.string();
      return false;
    }
  }
  std::error_code code;
  std::filesystem::rename(partial, file, code);
  if (code) {
    error = "cannot replace " + file.string() + ": " + code.message();
    return false;
  }
  unwritten_ = false;
  return true;
}

}  // namespace engine
