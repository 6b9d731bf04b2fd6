#pragma once
// The joystick's touch state, as the hero reads it every physics step.
namespace game {

enum class OperateEnum { Default = 0, Down = 1, Up = 2, Move = 3 };

}  // namespace game
