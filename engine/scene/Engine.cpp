/*
 * Runs the game one frame at a time and owns the subsystems, the scenes and the list of running
 * components. Frame advances the clocks, starts new components, then alternates component
 * callbacks with subsystem phases in a fixed order, and destroys queued objects near the end.
 * Components enter and leave the running list through ComponentStarted and ComponentStopped, which
 * can happen in the middle of a pass, so slots are emptied during the frame and closed up only
 * afterwards.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;
// More physics steps than this in one frame means the machine cannot keep up; the game slows
// down instead of spiralling.
constexpr int kMaxFixedStepsPerFrame = 13;
}  // namespace

Engine::Engine() {
  assert(!currentEngine && "only one Engine at a time");
  // Set before the SceneManager is built and cleared last in the destructor, so that code run by
  // either can call current().
  currentEngine = this;
  Time::Reset();
  scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  // Scenes unload while every subsystem still exists, so component teardown can still reach them.
  scenes_->UnloadEverything();
  // Newest first; one being destroyed is no longer found by the others' teardown.
  while (!subsystems_.empty()) {
    std::replace(bySlot_.begin(), bySlot_.end(), subsystems_.back().get(), static_cast<Subsystem*>(nullptr));
    subsystems_.pop_back();
  }
  scenes_.reset();
  Time::Reset();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  assert(currentEngine && "no Engine exists");
  return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

size_t Engine::SlotOf(std::type_index type) {
  static std::mutex guard;
  static std::unordered_map<std::type_index, size_t> slots;
  std::lock_guard lock(guard);
  // A new type gets the current map size as its slot: 0, then 1, then 2. A known type keeps its
  // number, also across Engines, since the map is static.
  return slots.try_emplace(type, slots.size()).first->second;
}

void Engine::AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem) {
  size_t slot = SlotOf(type);
  if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
  bySlot_[slot] = subsystem.get();
  subsystems_.push_back(std::move(subsystem));
}

void Engine::RunPhase(Phase phase) {
  // Indexed, with the size read on each turn, so a subsystem added during a phase cannot
  // invalidate the loop and gets that phase too.
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->OnPhase(phase);
}

void Engine::NotifyPause() {
  for (auto& s : subsystems_) s->OnApplicationPause();
}

void Engine::Frame(double realSeconds) {
  // A negative time counts as zero and a long stall is cut to the maximum. Game time is scaled
  // after this: 0.02 s at a time scale of 0.5 advances it by 0.01 s.
  float unscaled = static_cast<float>(std::clamp(realSeconds, 0.0, double(Time::kMaximumDeltaTime)));
  Time::unscaledDelta_ = unscaled;
  Time::delta_ = unscaled * Time::timeScale_;
  Time::unscaledTime_ += unscaled;
  Time::time_ += Time::delta_;

  mainThread_.Drain();
#if !defined(__EMSCRIPTEN__)
  // In a browser a worker's file reads are answered by the main thread, which must not block.
  if (virtualClock_) scenes_->FinishPreparing();
#endif
  scenes_->ActivateReadyLoads();
  RunPhase(Phase::Input);
  RunStarts();

  fixedAccumulator_ += Time::delta_;
  int steps = 0;
  // Time worth 2.5 steps runs two and carries the half into the next frame. The small tolerance
  // lets a sum that rounding left just short still count as a full step.
  while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-7 && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    ++steps;
    Time::inFixedStep_ = true;
    Time::fixedTime_ += Time::kFixedDeltaTime;
    RunPhase(Phase::PrePhysics);
    ForEachRunning([](Component& c) { c.FixedUpdate(); });
    RunPhase(Phase::FixedStep);
    Time::inFixedStep_ = false;
  }
  // At the cap the remaining time is dropped, so the next frame does not inherit the backlog.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;

  ForEachRunning([](Component& c) { c.Update(); });
  RunPhase(Phase::Navigation);
  scheduler_.Tick();
  RunPhase(Phase::Tweens);
  ForEachRunning([](Component& c) { c.LateUpdate(); });
  RunPhase(Phase::Animation);
  RunPhase(Phase::Layout);
  if (renderEnabled_) RunPhase(Phase::Render);
  ProcessDestroyQueue();
  CompactRunning();
  RunPhase(Phase::EndOfFrame);
  ++Time::frameCount_;
}

void Engine::RunFor(double seconds, double frameSeconds) {
  // Frames must advance time, or only a quit request ends this loop. The tolerance avoids an extra
  // frame when the sum of frame times lands just below the end.
  double end = Time::unscaledTime() + seconds - 1e-9;
  while (Time::unscaledTime() < end && !quitRequested_) Frame(frameSeconds);
}

void Engine::RunFrames(int count, double frameSeconds) {
  for (int i = 0; i < count && !quitRequested_; ++i) Frame(frameSeconds);
}

template <class Fn>
void Engine::ForEachRunning(Fn fn) {
  // The count is fixed up front, so components enabled during the pass wait for a later one.
  // Calling through an index stays valid when the list grows. The started_ test keeps updates from
  // reaching a component before its Start.
  size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = running_[i];
    if (c && c->started_) fn(*c);
  }
}

void Engine::RunStarts() {
  // A Start may enable further components; they start in this same pass.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    auto* c = static_cast<Component*>(pendingStarts_[i].getObject());
    // A component switched off and on before its turn is queued twice; started_ lets only the
    // first entry call Start. One that is off now is skipped and queued again when next enabled.
    if (c && c->running_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
  pendingStarts_.clear();
}

void Engine::ComponentStarted(Component& c) {
  c.slot_ = static_cast<int>(running_.size());
  running_.push_back(&c);
  if (!c.started_) pendingStarts_.emplace_back(&c);
}

void Engine::ComponentStopped(Component& c) {
  if (c.slot_ >= 0 && c.slot_ < static_cast<int>(running_.size()) && running_[c.slot_] == &c)
    running_[c.slot_] = nullptr;
  c.slot_ = -1;
}

size_t Engine::runningComponentCount() const {
  return std::count_if(running_.begin(), running_.end(), [](Component* c) { return c != nullptr; });
}

void Engine::CompactRunning() {
  // Closes the gaps in place and keeps the order: A, empty, B becomes A, B, and B's slot_ goes
  // from 2 to 1. No pass may be in progress.
  size_t out = 0;
  for (Component* c : running_) {
    if (!c) continue;
    c->slot_ = static_cast<int>(out);
    running_[out++] = c;
  }
  running_.resize(out);
}

void Engine::QueueDestroy(Object* target, float delaySeconds) {
  // Without a delay the target is due whatever the clock says. A delay of 2 s asked at time 10 is
  // due at 11.999999, which absorbs rounding in the summed frame times.
  double due = delaySeconds > 0 ? Time::time() + delaySeconds - 1e-6 : -std::numeric_limits<double>::infinity();
  if (auto* go = dynamic_cast<GameObject*>(target); go && delaySeconds <= 0) go->MarkDestroyPending();
  destroyQueue_.push_back({AnyRef(target), due});
}

void Engine::ProcessDestroyQueue() {
  // OnDestroy handlers may destroy more; keep going until nothing due is left.
  for (;;) {
    // Targets are collected first and destroyed afterwards, because a handler may call
    // QueueDestroy, and the queue must not grow while erase_if walks it.
    std::vector<Object*> due;
    std::erase_if(destroyQueue_, [&](PendingDestroy& p) {
      Object* target = p.target.getObject();
      if (!target) return true;
      if (p.due > Time::time()) return false;
      due.push_back(target);
      return true;
    });
    if (due.empty()) return;
    // Every target is checked again: destroying a parent may already have ended a child.
    std::vector<AnyRef> refs(due.begin(), due.end());
    for (AnyRef& ref : refs) {
      Object* target = ref.getObject();
      if (!target) continue;
      if (auto* go = dynamic_cast<GameObject*>(target)) {
        go->TearDown();
        // Taking ownership here frees the object at the end of this block, after TearDown has run.
        std::unique_ptr<GameObject> owned = go->DetachFromParent();
      } else if (auto* c = dynamic_cast<Component*>(target)) {
        GameObject& owner = c->gameObject();
        c->End();
        owner.RemoveComponent(c);
      }
    }
  }
}

}  // namespace engine
