#pragma once
// One recorded input event, and the JSON file a recording is kept in: an array of
//   {"t": seconds, "kind": "down"|"move"|"up"|"cancel"|"key", "finger": n, "x": px, "y": px,
//    "key": name, "down": true|false}
// where t is the unscaled game time of the frame that applied the event, x and y are pixels of the
// run's screen from its top-left corner, finger is the pointer id (-1 the mouse), and key events
// carry the key's name and whether it went down ("down" may be left out: a press). "cancel" is a
// release the system made (the finger was taken away): it lets go without a click.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct InputRecord {
  enum class Kind { Down, Move, Up, Key, Cancel };
  double t = 0;
  Kind kind = Kind::Down;
  int finger = 0;
  float x = 0;
  float y = 0;
  std::string key;
  bool down = true;

  bool operator==(const InputRecord&) const = default;
};

// The file's text, one event a line.
std::string WriteInputRecords(const std::vector<InputRecord>& records);
// Reads a recording, ordered by time (events of the same time keep their order). A text that is
// not an array of such events gives no value and `error` says which event and why.
std::optional<std::vector<InputRecord>> ReadInputRecords(const std::string& text, std::string& error);

}  // namespace engine
