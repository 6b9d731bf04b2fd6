#include "game/level/GoalArrow.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr int kInsetPixels = 50;

}  // namespace

glm::vec2 GoalArrow::Boundary(int screenWidth, int screenHeight) {
  return {static_cast<float>(screenWidth / 2 - kInsetPixels), static_cast<float>(screenHeight / 2 - kInsetPixels)};
}

float GoalArrow::Angle(const glm::vec3& toGoalFlat, const glm::vec3& cameraForward) {
  float cosine = std::clamp(glm::dot(toGoalFlat, cameraForward), -1.0f, 1.0f);
  return std::acos(cosine) * kRadiansToDegrees;
}

bool GoalArrow::IsOnLeft(const glm::vec3& toGoalFlat, const glm::vec3& cameraForward) {
  return glm::cross(toGoalFlat, cameraForward).y > 0;
}

glm::vec2 GoalArrow::Position(ImgShowType shape, float a, float b, float theta, bool onLeft) {
  if (shape != ImgShowType::椭圆 && shape != ImgShowType::矩形) return {0, 0};
  if (theta == 0) return {0, b};
  if (theta == 180) return {0, -b};
  const float slope = std::tan((90 - theta) * kDegreesToRadians);
  glm::vec2 point = shape == ImgShowType::椭圆 ? OnEllipse(a, b, slope) : OnRectangle(a, b, slope, theta);
  if (onLeft) point.x = -point.x;
  return point;
}

glm::vec2 GoalArrow::OnEllipse(float a, float b, float slope) {
  float x = a * b / std::sqrt(b * b + slope * slope * a * a);
  return {x, slope * x};
}

glm::vec2 GoalArrow::OnRectangle(float a, float b, float slope, float theta) {
  float x = b / slope;
  if (-a < x && x < a) {
    // Out through the top edge, or the bottom one for a goal behind the view.
    return theta > 90 ? glm::vec2(-x, -b) : glm::vec2(x, b);
  }
  // Out through the right side (at the corner when the ray meets it exactly). The side's x is a;
  // reading it as y / slope would give 0 / 0 when the goal is exactly abeam.
  return {a, slope * a};
}

}  // namespace game
