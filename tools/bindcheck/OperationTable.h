#pragma once
// What the level's and the home hub's buttons must call, by object path under the canvas
// prefab's root: a button bound to another operation there is as broken as one bound to nothing,
// since the game goes on silently without the pause, the video or the payout it owed.
//
// A row names the root object's name (the prefab's root: "Level" for every level, "Canvas" for
// the home hub), the path below it, and the one "Component.Operation" the control must be bound
// to. A root is judged only when it is such a canvas: it carries the canvas's controller where
// kCanvases says (other scenes have roots named "Canvas" too). To cover a new panel, add its
// rows to kExpectedBindings in OperationTable.cpp.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace bindcheck {

// The canvases the table judges: a root of this name with this component at this path below it.
struct JudgedCanvas {
  std::string_view root;
  std::string_view controllerPath;  // "" for the root itself
  std::string_view controller;
};

struct ExpectedBinding {
  std::string_view root;
  std::string_view path;
  std::string_view binding;  // "ButtonControl.Help"
};

// A key the control must answer (a KeyButtonBinding listing it, or for the joystick's knob a
// KeyJoystickBinding with it among its directions): a player at a keyboard has no other way to it.
struct ExpectedKey {
  std::string_view root;
  std::string_view path;
  std::string_view key;
};

class OperationTable {
 public:
  static std::span<const ExpectedBinding> Rows();
  static std::span<const ExpectedKey> KeyRows();

  // Every way root's controls differ from the rows written for a root of its name.
  static std::vector<std::string> Faults(const engine::GameObject& root);
  static std::vector<std::string> Faults(const engine::GameObject& root, std::span<const ExpectedBinding> rows,
                                         std::span<const ExpectedKey> keyRows = {});

  // The bindings of the button, toggle or slider on object, as "Component.Operation".
  static std::vector<std::string> BindingsOf(const engine::GameObject& object);
  // Whether a key binding on object answers key.
  static bool AnswersKey(const engine::GameObject& object, std::string_view key);
};

}  // namespace bindcheck
