/*
 * Reads a JSON document through a cursor that remembers its path, so that an error can say where
 * it happened. The wording passed to the cursor changes the text of an error but not the fault
 * that is detected. The tests run the same faulty reads under three wordings, then check
 * successful reads, the paths they build and number lists of a limited length.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/JsonCursor.h"

namespace engine::testing {
namespace {

using Found = JsonWording::Found;

// The three vocabularies the readers use: the engine's keys, a recipe that describes what it
// found, and one that shows the value as written and lists the fields it knows.
constexpr JsonWording kDescribed{.missing = "missing field ",
                                 .unknown = "unknown field ",
                                 .object = "an object ({ ... })",
                                 .array = "a list ([ ... ])",
                                 .found = Found::Described};
// Fields not set here keep their defaults, which is why this wording still says "missing" and "an
// object" just as the engine's keys do.
constexpr JsonWording kWritten{.unknown = "unknown field ", .listKnown = true, .array = "a list", .found = Found::Written};

// Shared by most tests here. The second element of "a" is a string on purpose, so that reading it
// as a number fails at a[1].
const nlohmann::json kDocument = nlohmann::json::parse(R"({"a": [1, "x"], "b": {"c": true}, "comment": "hi"})");

// Returns the message of the JsonError that the read throws. A read that throws nothing gives "(no
// error)", which matches no expected text and so fails the comparison.
std::string ErrorOf(const std::function<void(const JsonCursor&)>& read, const JsonWording& wording) {
  try {
    read(JsonCursor(kDocument, "", wording));
  } catch (const JsonError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(JsonCursor, EachReaderKeepsItsWordsForTheSameFault) {
  struct Case {
    const char* fault;
    std::function<void(const JsonCursor&)> read;
    std::string keys, described, written;
  };
  // A fault in the root has no path in front, as the root's path is empty. Deeper faults start
  // with the path of the value at fault: At("a").At("c") complains about "a", which is a list, not
  // about "c".
  const std::vector<Case> cases = {
      {"missing member", [](const JsonCursor& c) { c.At("d"); },
       R"(missing "d")", R"(missing field "d")", R"(missing "d")"},
      {"wrong kind in a list", [](const JsonCursor& c) { c.At("a").Items()[1].Number(); },
       "a[1]: expected a number", R"(a[1]: expected a number, found the string "x")", R"(a[1]: expected a number, got "x")"},
      {"object for a list", [](const JsonCursor& c) { c.At("b").Items(); },
       "b: expected an array", "b: expected a list ([ ... ]), found an object", R"(b: expected a list, got {"c":true})"},
      {"list for an object", [](const JsonCursor& c) { c.At("a").At("c"); },
       "a: expected an object", "a: expected an object ({ ... }), found a list", "a: expected an object, got [1,\"x\"]"},
      {"unknown key", [](const JsonCursor& c) { c.ExpectKeys({"a", "comment"}); },
       R"(unknown key "b")", R"(unknown field "b")", R"(unknown field "b" (known: a, comment))"},
      {"nested unknown key", [](const JsonCursor& c) { c.At("b").ExpectKeys({"d"}); },
       R"(b: unknown key "c")", R"(b: unknown field "c")", R"(b: unknown field "c" (known: d))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    EXPECT_EQ(ErrorOf(c.read, kJsonKeys), c.keys);
    EXPECT_EQ(ErrorOf(c.read, kDescribed), c.described);
    EXPECT_EQ(ErrorOf(c.read, kWritten), c.written);
  }
}

TEST(JsonCursor, ReadsWhatIsThereAndKeepsItsPlace) {
  const JsonCursor root(kDocument, "");
  EXPECT_EQ(root.At("a").Items()[0].Number(), 1.0);
  EXPECT_TRUE(root.At("b").At("c").Bool());
  EXPECT_EQ(root.At("comment").String(), "hi");
  EXPECT_FALSE(root.Find("d").has_value());
  EXPECT_EQ(root.At("b").At("c").path(), "b.c");
  // ElementPath builds text without looking the element up: "a" has two elements, so index 2 is
  // already past its end.
  EXPECT_EQ(JsonCursor(kDocument, "file").At("a").ElementPath(2), "file.a[2]");

  // Keys that may be there without being named to an author, and keys known only once read.
  EXPECT_NO_THROW(root.ExpectKeys({"a", "b"}, {"comment"}));
  // With a predicate, a key is allowed when it returns true: "a" and "b" pass by their length of
  // 1, "comment" by name.
  EXPECT_NO_THROW(root.ExpectKeys([](const std::string& key) { return key.size() == 1 || key == "comment"; }));
  EXPECT_EQ(ErrorOf([](const JsonCursor& c) { c.ExpectKeys([](const std::string& key) { return key != "b"; }); },
                    kJsonKeys),
            R"(unknown key "b")");
}

TEST(JsonCursor, NumbersOfAGivenLength) {
  const nlohmann::json lists = nlohmann::json::parse(R"({"three": [1, 2, 3], "two": [1, 2], "mixed": [1, "2", 3]})");
  const JsonCursor root(lists, "clip");
  EXPECT_EQ(root.At("three").Numbers({3, 4}), (std::vector<float>{1, 2, 3}));
  // "two" has too few elements and "mixed" has the right count but holds a string; both give the
  // same message.
  for (const char* key : {"two", "mixed"}) {
    try {
      root.At(key).Numbers({3, 4});
      // Reached when Numbers returns without throwing, which would otherwise let the test pass
      // unnoticed.
      ADD_FAILURE() << key << " was accepted";
    } catch (const JsonError& error) {
      EXPECT_EQ(error.where(), std::string("clip.") + key);
      EXPECT_EQ(std::string(error.what()), error.where() + ": expected an array of 3 or 4 numbers");
    }
  }
}

}  // namespace
}  // namespace engine::testing
