#pragma once
// Components that only the engine's data tests use: one with a field of every kind Reflect
// knows, and a probe that records what it saw when it woke.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace test_support {

enum class Mood { Calm = 0, Cheerful = 1, Grumpy = 2 };

class Probe final : public engine::Component {
 public:
  int value = 0;
  engine::Ref<engine::GameObject> other;
  engine::Ref<Probe> partner;

  // What Awake saw: the partner's value (-1 when there was none) and the other object's name.
  bool awoken = false;
  int partnerValueAtAwake = -2;
  std::string otherNameAtAwake;
  int shots = 0;
  std::vector<bool> toggles;

  void Reflect(engine::Reflector& r) override {
    r.Field("value", value);
    r.Field("other", other);
    r.Field("partner", partner);
    r.Operation("Shot", [this] { ++shots; });
    r.Operation("Toggle", [this](bool on) { toggles.push_back(on); });
  }
  void Awake() override {
    awoken = true;
    partnerValueAtAwake = partner ? partner->value : -1;
    otherNameAtAwake = other ? other->name : "";
  }
};

class FieldKinds final : public engine::Component {
 public:
  bool flag = false;
  int count = 7;
  float speed = 1.5f;
  double precise = 0.25;
  std::string label = "default";
  glm::vec2 offset{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  glm::vec4 colour{1.0f};
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  Mood mood = Mood::Calm;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Probe> probe;
  std::vector<int> numbers{1, 2};
  std::vector<std::string> words;
  std::vector<bool> switches;
  std::vector<glm::vec3> points;
  std::vector<engine::Ref<engine::GameObject>> targets;
  std::vector<std::vector<int>> grid;

  void Reflect(engine::Reflector& r) override {
    r.Field("flag", flag);
    r.Field("count", count);
    r.Field("speed", speed);
    r.Field("precise", precise);
    r.Field("label", label);
    r.Field("offset", offset);
    r.Field("direction", direction);
    r.Field("colour", colour);
    r.Field("turn", turn);
    r.Field("mood", mood);
    r.Field("target", target);
    r.Field("probe", probe);
    r.Field("numbers", numbers);
    r.Field("words", words);
    r.Field("switches", switches);
    r.Field("points", points);
    r.Field("targets", targets);
    r.Field("grid", grid);
    r.Operation("Reset", [this] { count = 0; });
  }
};

// Registers the types above under their class names; safe to call more than once.
void RegisterTestComponents();

}  // namespace test_support
