// The cost of the animation phase: many animated models of a dozen parts each, every part
// turning and bobbing on a looping clip with two events a pass. Run by hand, not by CTest.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClipSet.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Used both for the clip's channels and for the child objects, so that every channel finds a child
// with its part name.
constexpr int kPartsPerModel = 12;

// Builds one clip of one second with two channels per part, a rotation and a position, 24 channels
// in all.
std::shared_ptr<engine::AnimationClipSet> WalkClips() {
  std::vector<engine::AnimationChannel> channels;
  for (int p = 0; p < kPartsPerModel; ++p) {
    engine::AnimationChannel turn;
    turn.part = "Part" + std::to_string(p);
    turn.property = engine::AnimatedProperty::Rotation;
    turn.times = {0, 0.25f, 0.5f, 0.75f, 1};
    // One yaw for each of the five times; the first and last are equal, so the loop closes without
    // a jump.
    for (float yaw : {0.0f, 30.0f, 0.0f, -30.0f, 0.0f}) turn.rotations.push_back(engine::QuatFromEuler({0, yaw, 0}));
    // The copy takes over the part name and times, so it has to be made before turn is moved away;
    // the copied rotations are emptied because this channel is keyed by vectors.
    engine::AnimationChannel bob = turn;
    bob.property = engine::AnimatedProperty::Position;
    bob.rotations.clear();
    for (float y : {0.0f, 0.1f, 0.0f, 0.1f, 0.0f}) bob.vectors.emplace_back(0, y, 0);
    channels.push_back(std::move(turn));
    channels.push_back(std::move(bob));
  }
  auto clips = std::make_shared<engine::AnimationClipSet>();
  clips->Add(engine::AnimationClip("walk", std::move(channels)));
  return clips;
}

std::shared_ptr<engine::AnimatorController> WalkController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorState walk;
  walk.name = "walk";
  walk.clip = "walk";
  walk.loop = true;
  walk.events = {{0.3f, "Step"}, {0.8f, "Step"}};
  controller->states.push_back(walk);
  return controller;
}

class Stepper : public engine::Component {
 public:
  int steps = 0;
  // The operation has the same name as the events in WalkController, which ties them to this
  // counter.
  void Reflect(engine::Reflector& r) override { r.Operation("Step", [this] { ++steps; }); }
};

void AnimationPhase(benchmark::State& state) {
  engine::Engine engine;
  auto clips = WalkClips();
  auto controller = WalkController();
  for (int m = 0; m < state.range(0); ++m) {
    engine::GameObject* model = engine::GameObject::Create("model");
    for (int p = 0; p < kPartsPerModel; ++p) engine::GameObject::Create("Part" + std::to_string(p), model);
    model->AddComponent<Stepper>();
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(controller);
    animator->SetClips(clips);
  }
  engine.RunFrames(2);
  auto& system = engine.Get<engine::AnimationSystem>();
  // Calls the animation system alone, so a whole frame's other work stays out of the time.
  for (auto _ : state) system.OnPhase(engine::Phase::Animation);
  state.counters["animators"] = double(system.animatorCount());
  // An item is one model, not one part: an argument of 10 means 120 moving parts.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(AnimationPhase)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
