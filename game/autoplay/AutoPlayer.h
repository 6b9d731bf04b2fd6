#pragma once
// The built-in player: plays the active level with the touches a person makes. The joystick is
// dragged toward the next target along the navigation mesh's path, the attack button is tapped
// when an enemy is near, the shield when one is held, and dialogues are tapped through.
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class AutoPlayer {
 public:
  struct Outcome {
    bool won = false;
    int seconds = 0;
    int stars = 0;
  };

  explicit AutoPlayer(engine::Engine& engine) : engine_(engine) {}

  // Called after every frame; the outcome once the level has ended.
  std::optional<Outcome> Step();
  // Taps the win or lose card's button ("next" or "home"); false when it is not there.
  bool TapResult(const std::string& which);
  // The line the game prints for an outcome.
  static std::string Describe(int level, const Outcome& outcome);
  // Joystick offset (x right, y up, unit length) that walks the hero along a world heading,
  // both in degrees about Y.
  static glm::vec2 StickFor(float worldHeading, float cameraHeading);

 private:
  void Steer(const glm::vec3& target);
  void ReleaseStick();
  void Tap(engine::GameObject* target);
  bool TapDialogue();
  engine::GameObject* NextTarget(const glm::vec3& hero) const;
  engine::GameObject* NearestEnemy(const glm::vec3& hero, float within) const;
  double Now() const;

  engine::Engine& engine_;
  bool stickDown_ = false;
  double nextTapAt_ = 0;
  double endedAt_ = -1;
  double nextReportAt_ = 0;
};

}  // namespace game
