/*
 * Feeds word lists to ArgumentList the way a main function would and checks how they are sorted
 * into valued options, flags and positional words. Both tests build their lists through Read,
 * which fixes the options that take a value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ArgumentList.h"

namespace engine::testing {
namespace {

// Puts a program name first, as in argv, so the callers list just the real arguments. --root and
// --out take the next word as their value; another word with two dashes, such as --verbose, is a
// flag.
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
  // An option that got its value does not count as a flag as well.
  EXPECT_FALSE(args.flag("--root"));
}

TEST(ArgumentList, MissingValuesFallBack) {
  struct Case {
    std::vector<const char*> words;
    std::string out;
    // True just where --out is the last word: with no value to take, it is kept as a flag and
    // value() gives the fallback.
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
    // front() on an empty vector is undefined, so the case without words gets a label of its own.
    SCOPED_TRACE(c.words.empty() ? "(none)" : c.words.front());
    EXPECT_EQ(args.value("--out", "fallback"), c.out);
    EXPECT_EQ(args.flag("--out"), c.outIsFlag);
    EXPECT_EQ(args.positional(), c.positional);
  }
}

}  // namespace
}  // namespace engine::testing
