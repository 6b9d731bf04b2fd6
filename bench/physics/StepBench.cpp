// Costs of one physics step and one crowd update on a level-sized scene: a 200 × 200 ground with
// 40 boxes, 30 enemies with capsule bodies and trigger spheres walking on the navigation mesh, and a
// hero on a character controller.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/EngineComponents.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr int kEnemies = 30;
constexpr int kBoxes = 40;

// Owns the engine with the whole scene in it; hero and agents only point at components in that
// scene and are valid as long as the engine lives.
struct Level {
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  engine::CharacterController* hero = nullptr;
  std::vector<engine::NavMeshAgent*> agents;

  Level() {
    // Two units thick and centred at -1, so the top of the ground lies at y = 0.
    Box({0, -1, 0}, {200, 2, 200});
    for (int i = 0; i < kBoxes; ++i) {
      // Wrapping multiples of 37 and 53 at 180 scatters the boxes the same way on every run. Box 5
      // gets x = 185 - 180 - 90 = -85 and z = 265 - 180 - 90 = -5.
      float x = std::fmod(i * 37.0f, 180.0f) - 90.0f, z = std::fmod(i * 53.0f, 180.0f) - 90.0f;
      Box({x, 2, z}, {6, 4, 3 + i % 5});
    }
    // The bake reads the scene as it stands, so the ground and boxes have to exist by now.
    engine->Get<engine::NavMesh>().BakeFromScene(engine::NavBakeParams{});
    engine::GameObject* h = engine::GameObject::Create("hero");
    h->tag = "Player";
    hero = h->AddComponent<engine::CharacterController>();
    hero->center = {0, 1, 0};
    for (int i = 0; i < kEnemies; ++i) {
      engine::GameObject* e = engine::GameObject::Create("enemy");
      e->layer = 12;
      // A circle of radius 80 around the origin, the agents' first destination; 30 steps of 0.7
      // radians go round it a little over three times.
      e->transform().localPosition = {std::cos(i * 0.7f) * 80, 0, std::sin(i * 0.7f) * 80};
      e->AddComponent<engine::Rigidbody>();
      e->AddComponent<engine::CapsuleCollider>()->center = {0, 1, 0};
      auto* sensor = engine::GameObject::Create("sensor", e)->AddComponent<engine::SphereCollider>();
      sensor->radius = 3;
      sensor->isTrigger = true;
      auto* agent = e->AddComponent<engine::NavMeshAgent>();
      agent->speed = 7;
      agent->SetDestination({0, 0, 0});
      agents.push_back(agent);
    }
    engine->RunFrames(10, 0.02);
  }
  void Box(glm::vec3 at, glm::vec3 size) {
    engine::GameObject* go = engine::GameObject::Create("box");
    go->transform().localPosition = at;
    go->AddComponent<engine::BoxCollider>()->size = size;
  }
};

void PhysicsStep(benchmark::State& state) {
  engine::RegisterEngineComponents();
  Level level;
  auto& world = level.engine->Get<engine::PhysicsWorld>();
  float angle = 0;
  for (auto _ : state) {
    angle += 0.02f;
    // Steps of 0.6 that turn by 0.02 radians each describe a circle of radius about 0.6 / 0.02 =
    // 30 where nothing blocks the hero; the small downward part presses it to the ground.
    level.hero->Move({std::cos(angle) * 0.6f, -0.04f, std::sin(angle) * 0.6f});
    world.OnPhase(engine::Phase::PrePhysics);
    world.OnPhase(engine::Phase::FixedStep);
  }
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);

void CrowdUpdate(benchmark::State& state) {
  engine::RegisterEngineComponents();
  Level level;
  auto& nav = level.engine->Get<engine::NavMesh>();
  int frame = 0;
  for (auto _ : state) {
    // New paths for all the agents fall on every 50th update, so the mean mixes their cost with
    // that of plain walking.
    if (++frame % 50 == 0)
      for (auto* a : level.agents) a->SetDestination(level.hero->transform().position());
    nav.OnPhase(engine::Phase::Navigation);
  }
}
BENCHMARK(CrowdUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
