/*
 * Looks up operations by name on an object's components and returns them as callables that can be
 * kept and called later. FindOperation gives calls without an argument, FindBoolOperation gives
 * calls that take a state, and CallOnEnabledComponents calls at once instead of returning a
 * binding. A lookup that finds nothing gives an empty callable, so callers test it before use. The
 * fixture's two components of one type show which of them answers.
 */
#include "engine/data/Operations.h"

#include <gtest/gtest.h>

#include "tests/engine/support/TestComponents.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

using test_support::FieldKinds;
using test_support::Probe;

class OperationsTest : public ::testing::Test {
 protected:
  // Registers the component types before the lookups by type name. The two Probes are added in a
  // fixed order because the tests rely on first_ answering before second_. The pointers do not own
  // what they point to.
  void SetUp() override {
    test_support::RegisterTestComponents();
    object_ = engine::GameObject::Create("Buttons");
    fields_ = object_->AddComponent<FieldKinds>();
    first_ = object_->AddComponent<Probe>();
    second_ = object_->AddComponent<Probe>();
  }
  engine::Engine engine_;
  engine::GameObject* object_ = nullptr;
  FieldKinds* fields_ = nullptr;
  Probe* first_ = nullptr;
  Probe* second_ = nullptr;
};

TEST_F(OperationsTest, FindsAnOperationByComponentTypeAndName) {
  engine::Operation shot = engine::FindOperation(*object_, "Probe", "Shot");
  ASSERT_TRUE(shot);
  shot();
  shot();
  EXPECT_EQ(first_->shots, 2) << "the first component of the type";
  EXPECT_EQ(second_->shots, 0);

  engine::Operation reset = engine::FindOperation(*object_, "", "Reset");
  ASSERT_TRUE(reset) << "no type: any component that has it";
  reset();
  EXPECT_EQ(fields_->count, 0);
}

TEST_F(OperationsTest, NothingMatchingGivesAnEmptyOperation) {
  EXPECT_FALSE(engine::FindOperation(*object_, "Probe", "Shoot"));
  EXPECT_FALSE(engine::FindOperation(*object_, "FieldKinds", "Shot"));
  EXPECT_FALSE(engine::FindOperation(*object_, "Nope", "Shot"));
  // Names of fields and of operations that take a state are known to the component, yet neither
  // may come back as a plain operation.
  EXPECT_FALSE(engine::FindOperation(*object_, "Probe", "value")) << "a field is not an operation";
  EXPECT_FALSE(engine::FindOperation(*object_, "Probe", "Toggle")) << "it needs a state";
  EXPECT_FALSE(engine::FindBoolOperation(*object_, "Probe", "Shoot"));
}

TEST_F(OperationsTest, ToggleOperationsGetTheStateAndPlainOnesServeToo) {
  engine::BoolOperation toggle = engine::FindBoolOperation(*object_, "Probe", "Toggle");
  ASSERT_TRUE(toggle);
  toggle(true);
  toggle(false);
  EXPECT_EQ(first_->toggles, (std::vector<bool>{true, false}));

  // A plain operation can stand in where a state is offered: the state is dropped and the call
  // counts as one shot.
  engine::BoolOperation shot = engine::FindBoolOperation(*object_, "Probe", "Shot");
  ASSERT_TRUE(shot);
  shot(true);
  EXPECT_EQ(first_->shots, 1);
}

TEST_F(OperationsTest, BoundOperationDoesNothingOnceItsComponentIsDestroyed) {
  engine::Operation shot = engine::FindOperation(*object_, "Probe", "Shot");
  engine::BoolOperation toggle = engine::FindBoolOperation(*object_, "Probe", "Toggle");
  engine::GameObject::Destroy(first_);
  // Runs a frame so that the destruction has taken effect before the old bindings are called.
  engine_.Frame(1.0 / 60);
  shot();  // would touch freed memory if the binding held a plain pointer
  toggle(true);
  // A binding stays with the component it was found on. It does not move to the second Probe; a
  // new lookup is needed for that.
  EXPECT_EQ(second_->shots, 0);
  EXPECT_EQ(engine::FindOperation(*object_, "Probe", "Shot") ? 1 : 0, 1) << "the second Probe answers now";
  engine::FindOperation(*object_, "Probe", "Shot")();
  EXPECT_EQ(second_->shots, 1);
}

}  // namespace

namespace {

// This form of the lookup takes a component instead of an object, so second_ can be reached
// although first_ would win a search by type.
TEST_F(OperationsTest, AComponentAnswersForItselfOnly) {
  ASSERT_TRUE(engine::FindOperation(*second_, "Shot"));
  engine::FindOperation(*second_, "Shot")();
  engine::FindBoolOperation(*second_, "Toggle")(true);
  EXPECT_EQ(first_->shots, 0);
  EXPECT_EQ(second_->shots, 1);
  EXPECT_EQ(second_->toggles, std::vector<bool>{true});
  EXPECT_FALSE(engine::FindOperation(*fields_, "Shot"));
  EXPECT_FALSE(engine::FindOperation(*second_, "Toggle")) << "it needs a state";
}

// The return value is the number of components called. The first call reaches both Probes and the
// second skips the disabled one, leaving first_ with 2 shots and second_ with 1. A name that no
// component lists gives 0 and is not an error.
TEST_F(OperationsTest, CallingOnAnObjectReachesEveryEnabledComponentThatListsIt) {
  EXPECT_EQ(engine::CallOnEnabledComponents(*object_, "Shot"), 2);
  second_->SetEnabled(false);
  EXPECT_EQ(engine::CallOnEnabledComponents(*object_, "Shot"), 1);
  EXPECT_EQ(first_->shots, 2);
  EXPECT_EQ(second_->shots, 1);
  EXPECT_EQ(engine::CallOnEnabledComponents(*object_, "Nothing"), 0);
}

}  // namespace
