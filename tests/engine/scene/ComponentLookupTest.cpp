/*
 * Checks that a game object finds its components by exact class, base class or interface, in the
 * order they were added. Lookups are repeated, made before and after a component is added, and run
 * from several threads at once, because what one lookup learns about types may serve later ones
 * and must never change an answer.
 */
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"

namespace engine::testing {
namespace {

// A small hierarchy with an interface that sits after another base, so the component and the
// interface do not share an address.
class Shape : public Component {};
class Circle : public Shape {};
class Square final : public Shape {};
class Pressable {
 public:
  virtual ~Pressable() = default;
  virtual int Press() = 0;
};
class PressableCircle : public Circle, public Pressable {
 public:
  int Press() override { return 42; }
};
class Other : public Component {};

TEST(ComponentLookup, FindsBySubclassAndInterfaceWhateverWasAskedBefore) {
  auto go = GameObject::New("holder");
  // The order of adding decides the answers below: Shape yields the square, Circle the pressable
  // circle rather than the plain one added after it, and Component the first of all.
  Other* other = go->AddComponent<Other>();
  Square* square = go->AddComponent<Square>();
  PressableCircle* pressable = go->AddComponent<PressableCircle>();
  Circle* circle = go->AddComponent<Circle>();

  // Asked twice each, so the second answer comes from what the first one learned.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(go->GetComponent<Other>(), other);
    EXPECT_EQ(go->GetComponent<Shape>(), square) << "the first of the subclasses, in order";
    EXPECT_EQ(go->GetComponent<Circle>(), pressable);
    EXPECT_EQ(go->GetComponent<Square>(), square);
    EXPECT_EQ(go->GetComponent<Component>(), other);
    EXPECT_EQ(go->GetComponents<Shape>(), (std::vector<Shape*>{square, pressable, circle}));
    EXPECT_EQ(go->GetComponents<Circle>(), (std::vector<Circle*>{pressable, circle}));

    Pressable* asInterface = go->GetComponent<Pressable>();
    // The cast moves the pointer to the Pressable part of the object. Returning the component's
    // address unadjusted would make the call to Press below go wrong.
    ASSERT_EQ(asInterface, static_cast<Pressable*>(pressable)) << "the interface's own address, not the component's";
    EXPECT_EQ(asInterface->Press(), 42);
    EXPECT_EQ(ComponentAs<Pressable>(circle), nullptr);
    EXPECT_EQ(ComponentAs<Pressable>(nullptr), nullptr);
  }
}

TEST(ComponentLookup, AnObjectWithoutTheTypeAnswersEmpty) {
  auto go = GameObject::New("holder");
  go->AddComponent<Other>();
  EXPECT_EQ(go->GetComponent<Shape>(), nullptr);
  EXPECT_TRUE(go->GetComponents<Pressable>().empty());
  // The earlier miss for Shape must not stick to the object once a Circle is there.
  go->AddComponent<Circle>();
  EXPECT_NE(go->GetComponent<Shape>(), nullptr) << "a type added after a miss is found";
}

// Scene files are built on a worker thread while the main thread looks components up.
TEST(ComponentLookup, ThreadsThatAskTogetherAgree) {
  std::vector<std::unique_ptr<GameObject>> objects;
  for (int i = 0; i < 4; ++i) {
    objects.push_back(GameObject::New("holder"));
    objects.back()->AddComponent<Other>();
    objects.back()->AddComponent<PressableCircle>();
  }
  std::vector<std::thread> threads;
  // One counter for each thread, so they need no lock; the main thread reads them only after the
  // joins.
  std::vector<int> wrong(objects.size(), 0);
  for (size_t i = 0; i < objects.size(); ++i)
    threads.emplace_back([&, i] {
      // Each thread asks its own object, so only what lookups share between objects is contended.
      // With an Other and a PressableCircle on it, every round must find a Pressable, no Square
      // and exactly one Shape.
      for (int n = 0; n < 1000; ++n) {
        const GameObject& go = *objects[i];
        if (!go.GetComponent<Pressable>() || go.GetComponent<Square>() || go.GetComponents<Shape>().size() != 1)
          ++wrong[i];
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong, std::vector<int>(objects.size(), 0));
}

}  // namespace
}  // namespace engine::testing
