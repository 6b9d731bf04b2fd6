/*
 * Supplies the shared setup for tests that drive animators. A test builds a model, attaches an
 * animator whose controller is parsed from inline JSON, steps the engine, then looks at the parts'
 * transforms. When a controller has events, a logging component on the object records each call in
 * firing order.
 */
#pragma once
// An engine reading a temporary asset folder, small controllers written inline, and a two-part
// model ("Body", "Arm") to animate.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/scene/FieldWriter.h"
#include "tests/engine/support/AssetFolderTest.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace engine::testing {

// Writes down the operations that animation events call on its object, with the game time.
class SwingLog : public Component {
 public:
  std::vector<std::pair<std::string, double>> calls;
  void Reflect(Reflector& r) override {
    // Capturing name by value keeps a pointer to a string literal, which outlives the loop; this
    // requires the component to outlive its registered operations.
    for (const char* name : {"StartSwing", "EnemyAttack", "EnemyAttackClose"})
      r.Operation(name, [this, name] { calls.emplace_back(name, Time::time()); });
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, at] : calls) out.push_back(name);
    return out;
  }
};

class AnimationTest : public AssetFolderTest {
 protected:
  // A controller that fails to read records a test failure with the reader's message but still
  // returns null, so the caller carries on.
  static std::shared_ptr<const AnimatorController> Controller(std::string_view json) {
    std::string error;
    auto controller = AnimatorControllerReader::Read(nlohmann::json::parse(json), error);
    EXPECT_NE(controller, nullptr) << error;
    return controller;
  }
  GameObject* Model(const std::string& name = "model", GameObject* parent = nullptr) {
    GameObject* model = GameObject::Create(name, parent);
    GameObject::Create("Body", model);
    GameObject::Create("Arm", model)->transform().localPosition = {1, 0, 0};
    return model;
  }
  Animator* Animate(GameObject* object, std::string_view controllerJson) {
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(Controller(controllerJson));
    return animator;
  }
  // The child must exist, because the lookup result is dereferenced unchecked.
  static Transform& Part(GameObject* model, const char* name) { return model->FindChild(name)->transform(); }
};

}  // namespace engine::testing
