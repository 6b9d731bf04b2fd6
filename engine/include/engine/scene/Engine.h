#pragma once
// The main loop and the services every scene object stands on. One Engine exists at a time; the
// game and each test create theirs and reach it through Engine::current().
//
// A frame: main-thread queue → scene activation → Input → Start of new components → physics steps
// (PrePhysics phase, FixedUpdate, FixedStep phase) as many as the scaled time owes → Update → Navigation → coroutines
// and delayed calls → Tweens → LateUpdate → Animation → Layout → Render → end-of-frame destruction → EndOfFrame.
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/MainThreadQueue.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class Component;
class SceneManager;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  // Advances the game by one frame that took realSeconds of wall-clock (or virtual) time.
  void Frame(double realSeconds);
  // Headless driving: frames of frameSeconds until seconds of unscaled time have passed.
  void RunFor(double seconds, double frameSeconds = 1.0 / 60.0);
  void RunFrames(int count, double frameSeconds = 1.0 / 60.0);
  // A virtual clock (tests, headless runs, the built-in player) steps game time without regard to
  // the wall clock, so work that a frame would otherwise wait for in real time must not cost game
  // time: with this set, each frame first finishes preparing the pending scene loads, and a scene
  // is ready after the same number of frames however busy the machine is. Off by default: a
  // person's clock runs on while the loading screen shows the progress.
  void SetVirtualClock(bool on) { virtualClock_ = on; }

  SceneManager& scenes() { return *scenes_; }
  Scheduler& scheduler() { return scheduler_; }
  // Safe from any thread: runs fn on the main thread at the start of the next frame.
  void Post(std::function<void()> fn) { mainThread_.Post(std::move(fn)); }

  // The subsystem of type T, created on first use.
  template <class T>
  T& Get() {
    if (T* found = Find<T>()) return *found;
    auto made = std::make_unique<T>();
    T* raw = made.get();
    AddSubsystem(typeid(T), std::move(made));
    return *raw;
  }
  template <class T>
  T* Find() const {
    // Each subsystem type is numbered once per process, so that finding one (which components do
    // all the time) is an index rather than a hash of the type's name.
    static const size_t slot = SlotOf(typeid(T));
    return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
  }
  void AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem);
  const std::vector<std::unique_ptr<Subsystem>>& subsystems() const { return subsystems_; }

  // The application is pausing or about to quit.
  void NotifyPause();
  // Whether the next frames run the Render phase. The main loop leaves it out while nothing on
  // screen can change (the game stands paused behind a still panel), so the GPU rests; every
  // other phase still runs.
  void SetRenderEnabled(bool on) { renderEnabled_ = on; }
  bool renderEnabled() const { return renderEnabled_; }
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Object lifecycle plumbing used by GameObject and Component.
  void QueueDestroy(Object* target, float delaySeconds);
  void ComponentStarted(Component& c);
  void ComponentStopped(Component& c);
  size_t runningComponentCount() const;

 private:
  static size_t SlotOf(std::type_index type);
  void RunPhase(Phase phase);
  void RunStarts();
  template <class Fn>
  void ForEachRunning(Fn fn);
  void ProcessDestroyQueue();
  void CompactRunning();

  std::unique_ptr<SceneManager> scenes_;
  Scheduler scheduler_;
  MainThreadQueue mainThread_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::vector<Subsystem*> bySlot_;  // by SlotOf their type
  std::vector<Component*> running_;
  std::vector<AnyRef> pendingStarts_;
  struct PendingDestroy {
    AnyRef target;
    double due;
  };
  std::vector<PendingDestroy> destroyQueue_;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  bool renderEnabled_ = true;
  bool virtualClock_ = false;
};

}  // namespace engine
