/*
 * Splits command-line words into valued options, flags and positional words, given the names of
 * the options that take a value. The tests query the result by kind, then as one ordered list of
 * words, and finally through the two checks a program can make before it runs: FirstProblem and
 * OnlyPositional. Most tests are tables in which a row holds the words and the expected answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ArgumentList.h"

namespace engine::testing {
namespace {

// Puts a program name in front because the count-and-array constructor skips the first word, as
// with main's arguments. The option names are fixed here: --root and --out take values.
ArgumentList Read(std::vector<const char*> words) {
  words.insert(words.begin(), "program");
  return ArgumentList(static_cast<int>(words.size()), words.data(), {"--root", "--out"});
}

TEST(ArgumentList, ValuedOptionsFlagsAndTheRestInOrder) {
  const ArgumentList args = Read({"--root", "a", "scenes/1", "--verbose", "--root", "b", "scenes/2", "--out", "x.png"});
  EXPECT_EQ(args.values("--root"), (std::vector<std::string>{"a", "b"})) << "a repeated option keeps every value";
  EXPECT_EQ(args.value("--out"), "x.png");
  EXPECT_TRUE(args.flag("--verbose"));
  EXPECT_EQ(args.positional(), (std::vector<std::string>{"scenes/1", "scenes/2"}));
  // An option that received its value is not reported as a flag, though the word itself was
  // present.
  EXPECT_FALSE(args.flag("--root"));
}

TEST(ArgumentList, MissingValuesFallBack) {
  struct Case {
    std::vector<const char*> words;
    std::string out;
    bool outIsFlag;
    std::vector<std::string> positional;
  };
  const std::vector<Case> cases = {
      {{}, "fallback", false, {}},
      {{"--out", "a.png", "--out", "b.png"}, "b.png", false, {}},                      // the last one counts
      {{"scene", "--out"}, "fallback", true, {"scene"}},                              // no word after it
      {{"--out", "--verbose"}, "--verbose", false, {}},                               // a value is any word
      {{"-o", "x"}, "fallback", false, {"-o", "x"}},                                  // one dash is no option
  };
  for (const Case& c : cases) {
    const ArgumentList args = Read(c.words);
    SCOPED_TRACE(c.words.empty() ? "(none)" : c.words.front());
    EXPECT_EQ(args.value("--out", "fallback"), c.out);
    EXPECT_EQ(args.flag("--out"), c.outIsFlag);
    EXPECT_EQ(args.positional(), c.positional);
  }
}

// A program that refuses what it does not know walks the words in order: each keeps its kind, and
// the first word neither valued nor a known flag names the problem.
TEST(ArgumentList, WordsInOrderForAStrictProgram) {
  using Kind = ArgumentList::Word::Kind;
  // The list constructor takes the words without a program name. Six words give five entries,
  // since "a" becomes the value of --root instead of an entry of its own.
  const ArgumentList args({"--root", "a", "-h", "scene", "--verbose", "--out"}, {"--root", "--out"});
  const std::vector<std::pair<Kind, std::string>> expected = {
      {Kind::Value, "--root"}, {Kind::Positional, "-h"}, {Kind::Positional, "scene"},
      {Kind::Flag, "--verbose"}, {Kind::MissingValue, "--out"}};
  ASSERT_EQ(args.words().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(args.words()[i].kind, expected[i].first) << i;
    EXPECT_EQ(args.words()[i].name, expected[i].second) << i;
  }
  EXPECT_EQ(args.words()[0].value, "a");

  struct Case {
    std::vector<std::string> words;
    std::string problem;
  };
  // FirstProblem accepts the listed names whatever their kind: "-h" is read as a positional word
  // but passes because it is listed, while "scene" is reported as an unknown option. An empty
  // string means no problem.
  const std::vector<Case> cases = {
      {{"--root", "a", "--verbose"}, ""},
      {{"-h", "--verbose"}, ""},
      {{"--root", "a", "--quiet", "scene"}, "unknown option --quiet"},  // the first one counts
      {{"scene"}, "unknown option scene"},
      {{"--verbose", "--root"}, "--root needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.empty() ? "(none)" : c.words.front());
    EXPECT_EQ(ArgumentList(c.words, {"--root", "--out"}).FirstProblem({"--verbose", "-h"}), c.problem);
  }
}

// OnlyPositional(1, 2) asks for one or two words and nothing else. The row "--root x a" has one
// positional word and still fails, because a valued option is present.
TEST(ArgumentList, PositionalCountsAndFallbacks) {
  struct Case {
    std::vector<std::string> words;
    bool oneOrTwo;
  };
  const std::vector<Case> cases = {
      {{}, false},
      {{"a"}, true},
      {{"a", "b"}, true},
      {{"a", "b", "c"}, false},
      {{"a", "--verbose"}, false},  // a flag is not a positional word
      {{"--root", "x", "a"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.size());
    EXPECT_EQ(ArgumentList(c.words, {"--root"}).OnlyPositional(1, 2), c.oneOrTwo);
  }
  const ArgumentList args({"12"}, {});
  EXPECT_EQ(args.positional(0, "1"), "12");
  // Index 1 is past the single word given, so the fallback is returned.
  EXPECT_EQ(args.positional(1, "600"), "600");
}

}  // namespace
}  // namespace engine::testing
