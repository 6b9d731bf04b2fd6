// Runs the neutral level workload headless on the engine's own scene objects, physics and
// navigation, and prints one key=value line per figure and counter.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "Workload.h"
#include "engine/base/ArgumentList.h"
#include "engine/EngineComponents.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// One instance lives in Run and is shared by pointer with the walker, every hunter and every
// sensor. Nothing resets it after the warm-up, so the printed totals cover the first frame and the
// warm-up as well as the measured frames.
struct Counters {
  long pathsRequested = 0;
  long pathPoints = 0;
  long sphereQueries = 0;
  long sphereHits = 0;
  long heroEnters = 0;
  long heroLeaves = 0;
};

// The hero walks the closed waypoint loop under gravity and sweeps for enemies every step.
class Walker : public engine::Component {
 public:
  // Run sets these three pointers before the first frame; FixedUpdate uses them unchecked and the
  // component does not own them.
  const Workload* w = nullptr;
  Counters* counters = nullptr;
  engine::CharacterController* controller = nullptr;
  // The hero starts on waypoint 0, so its first target is waypoint 1.
  size_t next = 1;
  float fallSpeed = 0;

  void FixedUpdate() override {
    float dt = engine::Time::deltaTime();
    glm::vec3 at = transform().position();
    // The modulo matters for a loop of one waypoint, where the initial 1 must wrap to 0.
    glm::vec2 target = w->waypoints[next % w->waypoints.size()];
    glm::vec2 toTarget = target - glm::vec2(at.x, at.z);
    // On arrival the direction is taken anew, so this same step already heads for the following
    // waypoint instead of losing a tick.
    if (glm::length(toTarget) <= w->arriveDistance) {
      next = (next + 1) % w->waypoints.size();
      toTarget = w->waypoints[next] - glm::vec2(at.x, at.z);
    }
    // Normalizing a zero vector would divide by zero, hence the length test. The default speed 8
    // and a dt of 0.02 s give a step of 0.16, well inside the arrive distance of 0.5.
    glm::vec2 step = glm::length(toTarget) > 1e-4f ? glm::normalize(toTarget) * w->playerSpeed * dt : glm::vec2(0);
    // Gravity is a positive magnitude and fallSpeed is negative downwards. On the ground a
    // constant -2 keeps pressing the capsule down; in the air the speed builds up, from -2 to
    // -2.196 after 0.02 s at 9.8.
    fallSpeed = controller->isGrounded() ? -2.0f : fallSpeed - w->gravity * dt;
    controller->Move({step.x, fallSpeed * dt, step.y});

    // Around the capsule, not the feet the object stands on.
    hits.resize(w->queryMaxResults);
    // The last argument is a layer mask, not a layer number: bit 12 becomes 4096.
    int found = engine::Physics::OverlapSphere(controller->worldCenter(), w->queryRadius, hits, 1 << w->queryLayerBit);
    ++counters->sphereQueries;
    counters->sphereHits += found;
  }

 private:
  // Kept between steps so that the resize allocates only the first time.
  std::vector<engine::Collider*> hits;
};

// An enemy asks for a path to the hero once per interval (staggered) and walks it point by point.
class Hunter : public engine::Component {
 public:
  const Workload* w = nullptr;
  Counters* counters = nullptr;
  engine::CharacterController* controller = nullptr;
  engine::Ref<engine::GameObject> hero;
  long firstTick = 0;
  long tick = 0;
  std::vector<glm::vec3> path;
  size_t nextPoint = 0;
  float fallSpeed = 0;

  void FixedUpdate() override {
    float dt = engine::Time::deltaTime();
    // The interval in ticks, 1 s × 50 Hz = 50 by default. It must round to at least 1, because it
    // is the divisor below.
    long interval = std::lround(w->repathInterval * w->physicsHz);
    if (tick >= firstTick && (tick - firstTick) % interval == 0) Repath();
    ++tick;
    glm::vec3 at = transform().position();
    glm::vec2 step(0);
    // Skips every point already within reach, so closely spaced points cost no extra ticks. Only x
    // and z count, not height. Once the path is used up, step stays zero and the enemy stands
    // until the next Repath, though gravity still applies.
    while (nextPoint < path.size()) {
      glm::vec2 to = glm::vec2(path[nextPoint].x, path[nextPoint].z) - glm::vec2(at.x, at.z);
      if (glm::length(to) > w->pathPointReached) {
        step = glm::normalize(to) * w->enemySpeed * dt;
        break;
      }
      ++nextPoint;
    }
    fallSpeed = controller->isGrounded() ? -2.0f : fallSpeed - w->gravity * dt;
    controller->Move({step.x, fallSpeed * dt, step.y});
  }

 private:
  // Replaces the whole path and starts at its second point. An empty or one-point path leaves
  // nothing to walk. A request that finds no path still counts, with zero points, and so lowers
  // the printed mean.
  void Repath() {
    path = engine::Engine::current().Get<engine::NavMesh>().FindPath(transform().position(), hero->transform().position());
    nextPoint = path.empty() ? 0 : 1;
    ++counters->pathsRequested;
    counters->pathPoints += static_cast<long>(path.size());
  }
};

// Sits on the trigger sphere that Run hangs under each enemy. It recognises the hero by the
// "Player" tag alone, so Run must set that tag on the object carrying the hero's controller.
class HeroSensor : public engine::Component {
 public:
  Counters* counters = nullptr;
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.gameObject().CompareTag("Player")) ++counters->heroEnters;
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.gameObject().CompareTag("Player")) ++counters->heroLeaves;
  }
};

void AddBox(const char* name, glm::vec3 center, glm::vec3 size, int layer) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->layer = layer;
  go->transform().localPosition = center;
  go->AddComponent<engine::BoxCollider>()->size = size;
}

// cylinder is the straight part without the caps. Radius 0.5 and cylinder 1 give height 2 and
// centre 1, which puts the capsule's bottom at the object's origin; characters can therefore be
// placed at ground height.
engine::CharacterController* AddCapsule(engine::GameObject& go, float radius, float cylinder) {
  auto* cc = go.AddComponent<engine::CharacterController>();
  cc->radius = radius;
  cc->height = cylinder + 2 * radius;
  cc->center = {0, radius + cylinder / 2, 0};
  return cc;
}

double MeanDistance(const std::vector<engine::GameObject*>& enemies, const engine::GameObject& hero) {
  double sum = 0;
  for (auto* e : enemies) sum += glm::length(e->transform().position() - hero.transform().position());
  return enemies.empty() ? 0 : sum / enemies.size();
}

int Run(const std::string& path, Clock::time_point processStart) {
  Workload w;
  std::string error;
  if (!LoadWorkload(path, w, error)) {
    std::fprintf(stderr, "workload: %s\n", error.c_str());
    return 1;
  }
  engine::RegisterEngineComponents();
  engine::Engine engine;
  Counters counters;

  // The centre lies half a thickness below the wanted top: top 0 and thickness 1 give -0.5.
  AddBox("ground", {0, w.groundTopY - w.groundThickness / 2, 0}, {w.groundSizeX, w.groundThickness, w.groundSizeZ},
         w.worldBit);
  for (const Box& b : w.obstacles) AddBox("obstacle", b.center, b.size, w.worldBit);
  // Bakes from the scene as it stands, so the boxes must exist by now, while the hero and enemies
  // are created later to stay out of the mesh.
  engine::NavBakeStats bake = engine.Get<engine::NavMesh>().BakeFromScene(w.nav);
  if (!bake.ok) {
    std::fprintf(stderr, "workload: the navigation mesh did not bake\n");
    return 1;
  }

  engine::GameObject* hero = engine::GameObject::Create("hero");
  hero->tag = "Player";
  hero->layer = w.playerBit;
  // Waypoints and spawns are 2D: their y is the world's z.
  hero->transform().localPosition = {w.waypoints[0].x, w.groundTopY, w.waypoints[0].y};
  auto* walker = hero->AddComponent<Walker>();
  walker->w = &w;
  walker->counters = &counters;
  walker->controller = AddCapsule(*hero, w.playerRadius, w.playerHeight);

  std::vector<engine::GameObject*> enemies;
  // spawns must hold at least enemyCount entries.
  for (int i = 0; i < w.enemyCount; ++i) {
    engine::GameObject* e = engine::GameObject::Create("enemy");
    e->layer = w.enemyBit;
    e->transform().localPosition = {w.spawns[i].x, w.groundTopY, w.spawns[i].y};
    auto* hunter = e->AddComponent<Hunter>();
    hunter->w = &w;
    hunter->counters = &counters;
    hunter->hero = hero;
    // Spreads the first requests over one interval so they do not all fall in one frame: with 10
    // enemies, 1 s and 50 Hz, enemy 3 asks at ticks 15, 65, 115.
    hunter->firstTick = static_cast<long>(std::floor(i * w.repathInterval * w.physicsHz / w.enemyCount));
    hunter->controller = AddCapsule(*e, w.enemyRadius, w.enemyHeight);
    // A child of the enemy, so the trigger travels with it, centred on the middle of the capsule.
    engine::GameObject* sensor = engine::GameObject::Create("sensor", e);
    sensor->transform().localPosition = {0, w.enemyRadius + w.enemyHeight / 2, 0};
    auto* sphere = sensor->AddComponent<engine::SphereCollider>();
    sphere->radius = w.triggerRadius;
    sphere->isTrigger = true;
    sensor->AddComponent<HeroSensor>()->counters = &counters;
    enemies.push_back(e);
  }

  const double step = 1.0 / w.physicsHz;
  double startDistance = MeanDistance(enemies, *hero);
  // Timed from process start, so it includes loading, baking and scene building. It also counts as
  // the first warm-up frame, which is why the loop below starts at 1.
  engine.Frame(step);
  double firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - processStart).count();
  for (int i = 1; i < w.warmupFrames; ++i) engine.Frame(step);

  std::vector<double> frameMs;
  frameMs.reserve(w.frames);
  for (int i = 0; i < w.frames; ++i) {
    auto t0 = Clock::now();
    engine.Frame(step);
    frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  double endDistance = MeanDistance(enemies, *hero);

  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  double mean = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / frameMs.size();
  // Truncates to an index: 3000 frames give 0.95 × 2999 = 2849.05, so sorted[2849]. The mean and
  // this index both need at least one measured frame.
  double p95 = sorted[static_cast<size_t>(0.95 * (sorted.size() - 1))];
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  std::printf("start_to_first_frame_ms=%.2f\n", firstFrameMs);
  std::printf("frame_mean_ms=%.4f\n", mean);
  std::printf("frame_p95_ms=%.4f\n", p95);
  std::printf("peak_rss_kb=%ld\n", usage.ru_maxrss);
  std::printf("navmesh_bake_ms=%.2f\n", bake.milliseconds);
  std::printf("navmesh_polygons=%d\n", bake.polygons);
  std::printf("frames_measured=%d\n", w.frames);
  std::printf("paths_requested=%ld\n", counters.pathsRequested);
  std::printf("mean_points_per_path=%.3f\n",
              counters.pathsRequested ? double(counters.pathPoints) / counters.pathsRequested : 0.0);
  std::printf("sphere_queries=%ld\n", counters.sphereQueries);
  std::printf("sphere_hits=%ld\n", counters.sphereHits);
  std::printf("trigger_enters=%ld\n", counters.heroEnters);
  std::printf("trigger_leaves=%ld\n", counters.heroLeaves);
  std::printf("enemy_mean_distance_start=%.3f\n", startDistance);
  std::printf("enemy_mean_distance_end=%.3f\n", endDistance);
  return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // Read before anything else, so that argument parsing is part of the start-up figure.
  auto processStart = bench::Clock::now();
  const std::string path = engine::ArgumentList(argc, argv, {}).positional(0, PRICKLY_DEFAULT_WORKLOAD);
  return bench::Run(path, processStart);
}
