/*
 * Turns drag events into axis input for the camera rig. OnBeginDrag sets the anchor, and OnDrag
 * measures the movement from it and hands that to Move. Update notes how the movement changed
 * between frames, and AxisInput uses that change to decide whether an axis gets input. OnEndDrag
 * zeroes both axes.
 */
#include "game/level/RotaryControl.h"

#include <cmath>

#include "engine/render/OrbitCameraRig.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/story/NoviceTutorial.h"

namespace game {

void RotaryControl::Reflect(engine::Reflector& r) {
  r.Field("posX", posX);
  r.Field("posY", posY);
  r.Field("oldPos", oldPos);
  r.Field("followCamera", followCamera);
  r.Field("cam", cam);
  r.Field("newPosX", newPosX);
  r.Field("oldPosX", oldPosX);
  r.Field("chaX", chaX);
  r.Field("newPosY", newPosY);
  r.Field("oldPosY", oldPosY);
  r.Field("chaY", chaY);
}

void RotaryControl::Start() { cam = followCamera ? followCamera->GetComponent<engine::OrbitCameraRig>() : nullptr; }

void RotaryControl::Update() {
  newPosX = posX;
  newPosY = posY;
  if (newPosX == 0) return;
  chaX = newPosX - oldPosX;
  oldPosX = newPosX;
  if (newPosY == 0) return;
  chaY = newPosY - oldPosY;
  oldPosY = newPosY;
}

void RotaryControl::OnBeginDrag(engine::PointerEventData& e) { oldPos = glm::vec3(e.position, 0); }

void RotaryControl::OnDrag(engine::PointerEventData& e) {
  NoviceTutorial::OnCameraDrag();
  posX = e.position.x - oldPos.x;
  posY = e.position.y - oldPos.y;
  // Moving the anchor makes the next movement relative to this event, not to the start of the
  // drag.
  oldPos = glm::vec3(e.position, 0);
  if (posX != 0 || posY != 0) Move(posX, posY);
}

void RotaryControl::OnEndDrag(engine::PointerEventData&) {
  if (!cam) return;
  cam->horizontalInput = 0;
  cam->verticalInput = 0;
}

void RotaryControl::Move(float h, float v) {
  if (!cam) return;
  const float frame = engine::Time::deltaTime();
  cam->horizontalInput = AxisInput(h, chaX, frame);
  cam->verticalInput = AxisInput(v, chaY, frame);
}

float RotaryControl::AxisInput(float movement, float change, float frameSeconds) {
  // With a frame of 0.02 seconds, a changed movement of 20 gives -0.4, while a movement of 9 gives
  // 0.
  if (std::abs(movement) < kSmallestTurningMove || change == 0) return 0;
  return -(frameSeconds * movement);
}

}  // namespace game
