#pragma once
// The input of the running game. Backends (the SDL window, tests) queue raw events at any time
// between frames; in the frame's Input phase they are applied in order: keys and pad buttons
// update their held state and this frame's presses and releases, pointer events go to the
// listener (the UI event system). A press of the back button is then handed to the Application,
// which runs its handler or leaves the game. Keys and pad buttons are named in lower case: keys
// as SDL names them ("w", "left", "space", "escape", "j"), pad buttons and axes as SDL's game
// controller names them ("a", "x", "leftx", "lefty").
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class InputRecorder;
class InputReplayer;

class Input : public Subsystem {
 public:
  static constexpr const char* kBackKey = "escape";

  // Queueing, from the backend or a test.
  void QueuePointer(const PointerInput& input);
  void QueueKey(std::string_view name, bool down);
  void QueuePadButton(std::string_view name, bool down);
  // value in -1 … 1; "lefty" is positive downwards, as pads report it.
  void QueuePadAxis(std::string_view name, float value);
  // The system took the fingers away (the window lost focus, a call came in, a finger slid off
  // the screen): every pointer still down is released where it last was, in queue order, so
  // nothing stays pressed or dragged.
  void QueueCancelPointers();

  void SetPointerListener(PointerListener* listener) { listener_ = listener; }
  // Every pointer and key event applied from now on is also handed to `recorder`; a `replayer`
  // queues its due events at the start of every Input phase. Both are the caller's, kept alive
  // until set back to null.
  void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }
  void SetReplayer(InputReplayer* replayer) { replayer_ = replayer; }

  bool GetKey(std::string_view name) const { return held_.contains(Normal(name)); }
  bool GetKeyDown(std::string_view name) const { return pressed_.contains(Normal(name)); }
  bool GetKeyUp(std::string_view name) const { return released_.contains(Normal(name)); }
  bool GetPadButton(std::string_view name) const { return held_.contains(PadName(name)); }
  bool GetPadButtonDown(std::string_view name) const { return pressed_.contains(PadName(name)); }
  float GetPadAxis(std::string_view name) const;
  // The back button (Escape on desktop, the system back key on phones) was pressed this frame;
  // the Application has already been told.
  bool backButtonPressed() const { return GetKeyDown(kBackKey); }

  // Events applied since the game started (the main loop redraws after any).
  long eventsApplied() const { return eventsApplied_; }
  // Whether a key of the keyboard has been used since the game started (help shows the keys).
  bool keyboardUsed() const { return keyboardUsed_; }

  // Pointers currently down, by id, at their latest screen position.
  const std::map<int, glm::vec2>& pointersDown() const { return pointersDown_; }

  void OnPhase(Phase phase) override;

 private:
  struct Queued {
    enum class Kind { Pointer, Button, Axis, CancelPointers } kind;
    PointerInput pointer;
    std::string name;
    float value = 0;
  };
  static std::string Normal(std::string_view name);
  static std::string PadName(std::string_view name) { return "pad:" + Normal(name); }
  void Apply(const Queued& q);
  void ApplyPointer(const PointerInput& pointer);

  std::vector<Queued> queue_;
  std::set<std::string, std::less<>> held_, pressed_, released_;
  std::map<std::string, float, std::less<>> axes_;
  std::map<int, glm::vec2> pointersDown_;
  PointerListener* listener_ = nullptr;
  InputRecorder* recorder_ = nullptr;
  InputReplayer* replayer_ = nullptr;
  bool keyboardUsed_ = false;
  long eventsApplied_ = 0;
};

}  // namespace engine
