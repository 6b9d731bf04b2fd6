#pragma once
// The built-in player: plays the active level with the touches a person makes. The joystick is
// dragged toward the next target along the navigation mesh's path, the attack button is tapped
// when an enemy is near, the shield when one is held, and dialogues are tapped through. Told to
// lose, it walks into the nearest enemy and stands there without attacking or shielding.
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PlayerControl;

class AutoPlayer {
 public:
  enum class Aim { Win, Lose };

  struct Outcome {
    bool won = false;
    int seconds = 0;
    int stars = 0;
    // What the win added to the purse: the level's fertilizer and its banked hearts (0 on a loss).
    int fertilizerPaid = 0;
    int heartsPaid = 0;
  };

  explicit AutoPlayer(engine::Engine& engine, Aim aim = Aim::Win) : engine_(engine), aim_(aim) {}

  // Called after every frame; the outcome once the level has ended and its result card has
  // finished appearing (no advertisement covers it).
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
  bool CloseHelp();
  bool ResultHasSettled();
  Outcome OutcomeOf(bool won) const;
  void Fight(engine::GameObject& enemy);
  void Report(const PlayerControl& hero, const engine::GameObject* target);
  engine::GameObject* NextTarget(const glm::vec3& hero) const;
  engine::GameObject* NearestEnemy(const glm::vec3& hero, float within) const;
  engine::GameObject* NearestTagged(const std::string& tag, const glm::vec3& hero) const;
  double Now() const;

  engine::Engine& engine_;
  Aim aim_;
  bool stickDown_ = false;
  double nextTapAt_ = 0;
  double endedAt_ = -1;
  double lastCoveredAt_ = -1e9;
  double nextReportAt_ = 0;
};

}  // namespace game
