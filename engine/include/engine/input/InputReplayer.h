#pragma once
// Plays a recording (InputRecord.h) back into Input: each frame, before the frame's input is
// applied, every event whose time has come is queued as the window would have queued it. On a
// fixed clock a recording is played back on exactly the frames it was recorded on.
#include <cstddef>
#include <vector>

#include "engine/input/InputRecord.h"

namespace engine {

class Input;

class InputReplayer {
 public:
  explicit InputReplayer(std::vector<InputRecord> records) : records_(std::move(records)) {}

  // Queues the events due by unscaled time `now`; `screenHeight` turns the file's top-left
  // pixels into the input's bottom-left ones.
  void Feed(Input& input, double now, int screenHeight);

  bool finished() const { return next_ >= records_.size(); }
  // The time of the last event; 0 for an empty recording.
  double lastTime() const { return records_.empty() ? 0.0 : records_.back().t; }

 private:
  std::vector<InputRecord> records_;
  std::size_t next_ = 0;
};

}  // namespace engine
