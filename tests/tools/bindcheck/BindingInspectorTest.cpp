// The binding check on small broken files, and on the shipped scenes it guards: each fault of a
// misbound control is found and named, and what ships passes.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "BindingInspector.h"

namespace bindcheck {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Inspects prefabs and scenes by resource path and compares the returned fault texts with what is
// expected. Broken fixtures must give exactly the listed faults, each matched by a piece of its
// text, and the listed shipped files must give an empty list. The tests share one inspector, built
// on the first call and kept until the process ends, so an answer must not depend on what was
// inspected before.
class BindingInspectorTest : public ::testing::Test {
 protected:
  static BindingInspector& inspector() {
    static BindingInspector shared({BINDCHECK_FIXTURES, PRICKLY_GENERATED_ASSETS, PRICKLY_SOURCE_ASSETS});
    return shared;
  }
};

// ElementsAre fixes both the number and the order of the faults, so a fifth fault or another order
// fails too, while HasSubstr leaves the text around each piece free.
TEST_F(BindingInspectorTest, NamesEveryBindingThatCannotRun) {
  EXPECT_THAT(inspector().Inspect("Prefabs/Misbound"),
              ElementsAre(HasSubstr("'Panel/NoSuchOperation' calls ButtonControl.Pause, but ButtonControl has no operation Pause"),
                          HasSubstr("'Panel/NoSuchComponent' calls Plots.Help on 'Panel', which has no Plots"),
                          HasSubstr("'Panel/NoSuchTarget' calls ButtonControl.Help on an object that does not exist"),
                          HasSubstr("'Panel/ToggleOnButtonOnly' calls ButtonControl.Muzic, but ButtonControl has no operation Muzic")));
}

struct Misbinding {
  const char* file;
  const char* fault;
};

class MisboundCanvasTest : public BindingInspectorTest, public ::testing::WithParamInterface<Misbinding> {};

// Each is a shipped canvas with one control bound to an operation that exists but is the wrong
// one: only the table can tell.
TEST_P(MisboundCanvasTest, DiffersFromTheOperationTable) {
  EXPECT_THAT(inspector().Inspect(GetParam().file), ElementsAre(HasSubstr(GetParam().fault)));
}

// HelpOnStory has the right operation name on the wrong component, so the comparison must include
// the component. HomeWithoutStart and SignDayUnbound call nothing, and AttackWithoutSpace lacks a
// key rather than a call.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, MisboundCanvasTest,
    ::testing::Values(
        Misbinding{"Prefabs/SkinOfferOnGetAds",
                   "'Level/Objects/Canvas/GetPanel/Get' should call ButtonControl.Get, but calls ButtonControl.GetAds"},
        Misbinding{"Prefabs/HelpOnStory", "'Level/Objects/Canvas/Help' should call ButtonControl.Help, but calls Plots.Help"},
        Misbinding{"Prefabs/HomeWithoutStart",
                   "'Canvas/MainPanel/downPanel/StartGame' should call CanvasControl.StartGame, but calls nothing"},
        Misbinding{"Prefabs/AttackWithoutSpace",
                   "'Level/Objects/Canvas/Attack' should answer the key 'space', but no key binding there lists it"},
        Misbinding{"Prefabs/VideoFaceOnSkinButton",
                   "'Canvas/ShopPanel/bg/unlockBtn/Video' should call ShopController.UnlockBtnOnclick, but calls "
                   "ShopController.SkinBtnOnclick"},
        Misbinding{"Prefabs/SkinRewardOnVideo",
                   "'Canvas/AchievementRewardPanel/get' should call CanvasControl.Get, but calls CanvasControl.GetAdd"},
        Misbinding{"Prefabs/SignDayUnbound",
                   "'Canvas/SignPanel/Card/Days/Day7/heart' should call SignIn.SignBtnOnClick, but calls nothing"}));

class ShippedFileTest : public BindingInspectorTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedFileTest, PassesTheCheck) { EXPECT_THAT(inspector().Inspect(GetParam()), IsEmpty()); }

// With no name generator the cases are numbered 0 to 6, so the slashes and the space in these
// paths stay out of the test names.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedFileTest,
                         ::testing::Values("Prefabs/Level", "Prefabs/HomeCanvas", "scenes/1", "scenes/13", "scenes/36",
                                           "scenes/HomeOne", "scenes/HomeTwo 1"));

// The missing file gives one fault, not an empty list, so a mistyped path among the shipped files
// fails instead of passing.
TEST_F(BindingInspectorTest, AMissingFileIsAFault) {
  EXPECT_THAT(inspector().Inspect("Prefabs/NoSuchPrefab"), ElementsAre("the file cannot be found"));
}

}  // namespace
}  // namespace bindcheck
