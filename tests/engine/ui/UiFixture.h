#pragma once
// A fresh engine with one 1920 × 1080 canvas, helpers to build widgets on it and to drive
// pointers through the input layer as a player's fingers would.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;

  void SetUp() override {
    engine.Get<Screen>().SetSize(1920, 1080);
    canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override { engine.Get<Screen>().SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  // A rectangle of the given size centred at `center` (canvas units from the canvas centre).
  GameObject* Panel(const std::string& name, glm::vec2 center, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent : canvasObject);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = center;
    rt->sizeDelta = size;
    go->AddComponent<Image>();
    return go;
  }
  template <class T>
  T* Widget(const std::string& name, glm::vec2 center, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject* go = Panel(name, center, size, parent);
    if constexpr (std::is_same_v<T, Image>) return go->GetComponent<Image>();
    else return go->template AddComponent<T>();
  }

  // Screen pixels of a canvas point (the canvas centre is the screen centre).
  static glm::vec2 At(float x, float y) { return glm::vec2(960.0f + x, 540.0f + y); }

  void Pointer(PointerPhase phase, int id, glm::vec2 at) { engine.Get<Input>().QueuePointer({phase, id, at, nullptr}); }
  void Down(int id, glm::vec2 at) { Pointer(PointerPhase::Down, id, at); }
  void Move(int id, glm::vec2 at) { Pointer(PointerPhase::Move, id, at); }
  void Up(int id, glm::vec2 at) { Pointer(PointerPhase::Up, id, at); }
  void Frame() { engine.RunFrames(1); }
  // A press and release at the same point, a frame each.
  void Tap(glm::vec2 at, int id = 0) {
    Down(id, at);
    Frame();
    Up(id, at);
    Frame();
  }
};

}  // namespace engine::testing
