#pragma once
// An engine service that takes part in the frame (physics, tweens, rendering, the save store...).
// The engine calls its phases in the order of the main loop, subsystems in the order they joined.

namespace engine {

class Scene;

enum class Phase {
  Input,       // before anything else reads input
  PrePhysics,  // once per physics step, before the components' FixedUpdate
  FixedStep,   // once per physics step, after the components' FixedUpdate
  Navigation,  // right after Update: agents walk toward the destinations Update set
  Tweens,      // after Update and the coroutines
  Animation,   // after LateUpdate
  Layout,      // UI layout
  Render,      // drawing
  EndOfFrame,  // after end-of-frame destruction: commits, statistics
};

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void OnPhase(Phase phase) { (void)phase; }
  // The scene is about to end; its objects are still alive.
  virtual void OnSceneUnloading(Scene& scene) { (void)scene; }
  // A newly loaded scene has been built and woken.
  virtual void OnSceneActivated(Scene& scene) { (void)scene; }
  // The application is pausing or quitting: save what must survive.
  virtual void OnApplicationPause() {}
};

}  // namespace engine
