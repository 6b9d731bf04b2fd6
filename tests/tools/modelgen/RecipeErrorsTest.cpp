// A malformed recipe must stop the build with a message that names the file and the problem.
#include "RecipeCompiler.h"
#include "RecipeError.h"
#include "RecipeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

// A sound set of parts for the cases whose fault lies elsewhere, in the animations or
// requirements. It has no outer braces, so more keys can follow before Recipe closes the object.
const char* const kPart = R"("parts": {"body": {"shapes": [{"type": "box", "size": [1, 1, 1]}]}})";

struct BadRecipe {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // A std::string rather than a literal, because many rows are put together from pieces.
  std::string recipe;
  // A fragment the message must contain, not the whole message.
  const char* problem;
};

// Adds the outer braces. Rows that test the outermost syntax or type write their text in full
// instead.
std::string Recipe(const std::string& inside) { return "{" + inside + "}"; }

// Each row holds one fault; the misspellings, such as "raduis", are meant. Some numbers sit just
// past a rule: a bevel of 0.6 on a side of 1 exceeds half of it, 0.5, and the flat outline has its
// three points on the line y = 0. Others break an order or a range: key times of 0.5 then 0.2, a
// key at 2 in a clip of 1 second, a loop that starts at y = 0 and ends at y = 1. To add a rule to
// the compiler's checks, add a row here.
const BadRecipe kBadRecipes[] = {
    {"SyntaxError", "{\n  \"parts\": {\n    \"body\": {,}\n  }\n}", "invalid JSON at line 3"},
    {"NotAnObject", "[1, 2]", "a recipe must be a JSON object"},
    {"UnknownTopLevelKey", Recipe(R"("prts": {})"), "unknown top-level key \"prts\""},
    {"MissingInclude", Recipe(R"("include": ["nope.json"])"), "included file 'nope.json' does not exist"},
    {"UnknownShapeType", Recipe(R"("parts": {"body": {"shapes": [{"type": "blob"}]}})"), "unknown shape type \"blob\""},
    {"ShapeWithoutType", Recipe(R"("parts": {"body": {"shapes": [{"radius": 1}]}})"), "every shape needs a \"type\""},
    {"MisspeltField", Recipe(R"("parts": {"body": {"shapes": [{"type": "sphere", "raduis": 1}]}})"), "unknown field \"raduis\""},
    {"WrongValueType", Recipe(R"("parts": {"body": {"shapes": [{"type": "sphere", "radius": "big"}]}})"),
     "parts.body.shapes[0].radius: expected a number, got \"big\""},
    {"NegativeSize", Recipe(R"("parts": {"body": {"shapes": [{"type": "sphere", "radius": -1}]}})"), "must be greater than 0"},
    {"TooManySides", Recipe(R"("parts": {"body": {"shapes": [{"type": "cylinder", "sides": 1000}]}})"), "must be between 3 and 64"},
    {"BadColour", Recipe(R"("parts": {"body": {"color": "green", "shapes": []}})"), "expected a colour like"},
    {"BadVector", Recipe(R"("parts": {"body": {"at": [1, 2], "shapes": []}})"), "parts.body.at: expected a list of three numbers"},
    {"UnknownParameter", Recipe(R"("parts": {"body": {"at": [0, "$missing", 0]}})"), "unknown parameter 'missing'"},
    {"UnknownNameInExpression", Recipe(R"("parts": {"body": {"at": [0, "=missing * 2", 0]}})"), "unknown number parameter 'missing'"},
    {"DivisionByZero", Recipe(R"("params": {"h": 0}, "parts": {"body": {"at": [0, "=1 / h", 0]}})"), "division by zero"},
    {"UnclosedParenthesis", Recipe(R"("parts": {"body": {"at": [0, "=(1 + 2", 0]}})"), "missing ')'"},
    {"TextInArithmetic", Recipe(R"("params": {"c": "#ffffff"}, "parts": {"body": {"at": [0, "=c + 1", 0]}})"), "parameter 'c' is used in arithmetic"},
    {"SelfReferringParameter", Recipe(R"("params": {"a": "$a"}, "parts": {"body": {"at": [0, "$a", 0]}})"), "nest too deeply"},
    {"UnknownTemplate", Recipe(R"("parts": {"body": {"shapes": [{"type": "template", "name": "hat"}]}})"), "unknown template 'hat'"},
    {"UnknownParent", Recipe(R"("parts": {"arm": {"parent": "torso"}})"), "no part named \"torso\""},
    {"ParentLoop", Recipe(R"("parts": {"a": {"parent": "b"}, "b": {"parent": "a"}})"), "parents form a loop"},
    {"PartNamedLikeModel", Recipe(R"("model": "hero", "parts": {"hero": {}})"), "cannot share the model's name"},
    {"MirrorWithoutCopy", Recipe(R"("parts": {"a": {"mirror": "x"}})"), "\"mirror\" goes with \"copyOf\""},
    {"UnknownMaterial", Recipe(R"("parts": {"body": {"material": "gold"}})"), "no material named \"gold\""},
    {"BevelTooLarge", Recipe(R"("parts": {"body": {"shapes": [{"type": "bevelbox", "size": [1, 1, 1], "bevel": 0.6}]}})"), "must be less than half"},
    {"FlatOutline", Recipe(R"("parts": {"body": {"shapes": [{"type": "extrude", "points": [[0, 0], [1, 0], [2, 0]]}]}})"), "encloses no area"},
    {"AnimatedUnknownPart", Recipe(std::string(kPart) + R"(, "animations": {"idle": {"tracks": [{"part": "tail", "rotate": {"keys": [[0, [0, 0, 0]]]}}]}})"),
     "animations.idle.tracks[0].part: no part named \"tail\" in this model"},
    {"KeyTimesGoBack", Recipe(std::string(kPart) + R"(, "animations": {"a": {"tracks": [{"part": "body", "rotate": {"keys": [[0.5, [0, 0, 0]], [0.2, [0, 0, 0]]]}}]}})"),
     "key times must increase"},
    {"KeyOutsideClip", Recipe(std::string(kPart) + R"(, "animations": {"a": {"duration": 1, "tracks": [{"part": "body", "scale": {"keys": [[2, [1, 1, 1]]]}}]}})"),
     "lies outside the clip"},
    {"LoopThatDoesNotClose", Recipe(std::string(kPart) + R"(, "animations": {"walk": {"loop": true, "tracks": [{"part": "body", "translate": {"keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}}]}})"),
     "a looping clip must end where it starts"},
    {"SameChannelTwice", Recipe(std::string(kPart) + R"(, "animations": {"a": {"tracks": [{"part": "body", "scale": {"wave": {}}}, {"part": "body", "scale": {"wave": {}}}]}})"),
     "animated twice on the same channel"},
    {"EventOutsideClip", Recipe(std::string(kPart) + R"(, "animations": {"a": {"duration": 1, "events": {"hit": 3}, "tracks": []}})"),
     "an event time must be a number of seconds within the clip"},
    {"MissingRequiredNode", Recipe(std::string(kPart) + R"(, "requires": {"nodes": ["visual angle"]})"), "lacks the required node \"visual angle\""},
    {"MissingRequiredClip", Recipe(std::string(kPart) + R"(, "requires": {"clips": ["walk"]})"), "lacks the required clip \"walk\""},
};

class RecipeErrors : public ::testing::TestWithParam<BadRecipe> {};

// Runs once for each row of the table, each time in a folder of its own. Only a RecipeError is
// caught, so an exception of another type escapes and fails the test.
TEST_P(RecipeErrors, NameTheFileAndTheProblem) {
  RecipeFolder folder;
  const auto file = folder.Write("Bad.json", GetParam().recipe);
  try {
    modelgen::RecipeCompiler::Compile(file);
    FAIL() << "a malformed recipe compiled";
  } catch (const modelgen::RecipeError& error) {
    // The message needs both halves: the full path of the recipe and the words for the problem.
    EXPECT_THAT(error.what(), HasSubstr(file.string()));
    EXPECT_THAT(error.what(), HasSubstr(GetParam().problem));
  }
}

// Names each case after its row instead of a number, so a failure reads
// Table/RecipeErrors.NameTheFileAndTheProblem/BevelTooLarge.
INSTANTIATE_TEST_SUITE_P(Table, RecipeErrors, ::testing::ValuesIn(kBadRecipes),
                         [](const auto& info) { return std::string(info.param.name); });

// Compiles Skin.json, which is sound in itself, while the misspelt field sits in the arm it
// includes. Blaming the outer file would send the reader to the wrong place, so the message must
// carry the included file's path.
TEST(RecipeErrorsInIncludes, NameTheIncludedFileWhereTheFaultIs) {
  RecipeFolder folder;
  const auto shared = folder.Write("lib/arm.json", R"({"parts": {"arm": {"shapes": [{"type": "cone", "heigth": 1}]}}})");
  const auto skin = folder.Write("Skin.json", R"({"include": ["lib/arm.json"]})");
  try {
    modelgen::RecipeCompiler::Compile(skin);
    FAIL() << "compiled";
  } catch (const modelgen::RecipeError& error) {
    // The expected path is put in normal form, free of "." and ".." steps, so it is this form that
    // the message must contain.
    EXPECT_THAT(error.what(), HasSubstr(shared.lexically_normal().string()));
    EXPECT_THAT(error.what(), HasSubstr("unknown field \"heigth\""));
  }
}

// a.json includes b.json, which includes a.json again. The compiler has to notice the return to a
// file it is still reading; following it would not end. The message must also mention b.json, so
// the reader can see how the loop closes.
TEST(RecipeErrorsInIncludes, RejectAnIncludeCycle) {
  RecipeFolder folder;
  folder.Write("a.json", R"({"include": ["b.json"]})");
  folder.Write("b.json", R"({"include": ["a.json"]})");
  try {
    modelgen::RecipeCompiler::Compile(folder.root() / "a.json");
    FAIL() << "compiled";
  } catch (const modelgen::RecipeError& error) {
    EXPECT_THAT(error.what(), HasSubstr("include cycle"));
    EXPECT_THAT(error.what(), HasSubstr("b.json"));
  }
}

}  // namespace
