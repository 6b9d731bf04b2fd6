#pragma once
// Where the goal arrow sits and how it turns. θ is the angle between the camera's forward
// direction and the horizontal direction to the goal (0 … 180 degrees); the arrow sits where a
// ray from the screen's centre, at 90 − θ above the horizontal, meets a boundary of half-width a
// and half-height b, on the goal's side. Drawn pointing up, it turns by −θ for a goal on the
// right and +θ on the left.
#include <glm/glm.hpp>

#include "game/level/ImgShowType.h"

namespace game {

class GoalArrow {
 public:
  // The boundary's half-size for a screen: 50 pixels inside each edge, halves rounded down.
  static glm::vec2 Boundary(int screenWidth, int screenHeight);
  // θ in degrees between the flat unit direction to the goal and the camera's forward.
  static float Angle(const glm::vec3& toGoalFlat, const glm::vec3& cameraForward);
  // Whether the goal lies left of the view (the vertical part of toGoalFlat × forward is > 0).
  static bool IsOnLeft(const glm::vec3& toGoalFlat, const glm::vec3& cameraForward);
  static glm::vec2 Position(ImgShowType shape, float a, float b, float theta, bool onLeft);
  static float RotationZ(float theta, bool onLeft) { return onLeft ? theta : -theta; }

 private:
  static glm::vec2 OnEllipse(float a, float b, float slope);
  static glm::vec2 OnRectangle(float a, float b, float slope, float theta);
};

}  // namespace game
