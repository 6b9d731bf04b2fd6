#include "engine/input/InputReplayer.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

// A recorded time is the frame's unscaled time, written and read back as a decimal; anything
// this close to the frame's time is due in that frame.
constexpr double kSameFrame = 1e-6;

PointerPhase PhaseOf(InputRecord::Kind kind) {
  if (kind == InputRecord::Kind::Move) return PointerPhase::Move;
  if (kind == InputRecord::Kind::Up || kind == InputRecord::Kind::Cancel) return PointerPhase::Up;
  return PointerPhase::Down;
}

}  // namespace

void InputReplayer::Feed(Input& input, double now, int screenHeight) {
  while (next_ < records_.size() && records_[next_].t <= now + kSameFrame) {
    const InputRecord& r = records_[next_++];
    if (r.kind == InputRecord::Kind::Key) {
      input.QueueKey(r.key, r.down);
      continue;
    }
    input.QueuePointer({PhaseOf(r.kind), r.finger, {r.x, static_cast<float>(screenHeight) - r.y}, nullptr,
                        r.kind == InputRecord::Kind::Cancel});
  }
}

}  // namespace engine
