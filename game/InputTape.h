#pragma once
// The run's --record and --replay files: plays a recording into the input and keeps a new one,
// written again every second of game time (so a crash still leaves the events before it) and once
// more at the end.
#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"

namespace engine {
class Input;
}

namespace game {

class InputTape {
 public:
  // Reads the file to play back, if any. False with `error` when it cannot be read or is no
  // recording.
  bool Open(const std::string& replayFile, const std::string& recordFile, std::string& error);
  // Connects the tape to the input; Detach (or the destructor) disconnects it.
  void Attach(engine::Input& input);
  void Detach();
  ~InputTape();

  // After each frame, at unscaled time `now`: writes the recording when a second has passed.
  void AfterFrame(double now);
  // Writes what the recording still lacks; false (and a logged error) when it cannot.
  bool Finish();

  bool replaying() const { return replayer_ != nullptr; }
  // The last recorded event's time, or nothing without a replay.
  std::optional<double> replayEnd() const;

 private:
  bool WriteRecording();

  std::unique_ptr<engine::InputReplayer> replayer_;
  std::unique_ptr<engine::InputRecorder> recorder_;
  std::string recordFile_;
  engine::Input* input_ = nullptr;
  double nextWriteAt_ = 1.0;
};

}  // namespace game
