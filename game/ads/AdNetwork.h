#pragma once
// The ad network the game uses for this run, chosen once at start-up by JudgeServerConnect.
namespace game {

enum class ADType { Admob = 0, Pangle = 1 };

inline const char* ADTypeName(ADType type) { return type == ADType::Pangle ? "Pangle" : "Admob"; }

}  // namespace game
