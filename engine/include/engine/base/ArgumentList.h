#pragma once
// The words of a command line, read once: "--name VALUE" for each option the program names as
// taking a value (an option may be given more than once), any other word that starts with "--" a
// flag, and the remaining words in their order. A valued option at the very end, with no word
// after it, counts as a flag. Programs look the words up by name instead of each looping over
// argv themselves; a program that refuses what it does not know walks words() in order.
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ArgumentList {
 public:
  using Names = std::vector<std::string_view>;

  // One word of the command line as it was read, or an option with its value.
  struct Word {
    enum class Kind {
      Value,         // a valued option and the word after it
      Flag,          // a word starting with "--" that takes no value
      Positional,    // any other word
      MissingValue,  // a valued option with no word after it
    };
    Kind kind;
    std::string name;   // the option, or the word itself
    std::string value;  // for Value only

    // What a program that refuses the word says: "--out needs a value", "unknown option --x".
    std::string Problem() const;
  };

  // argv[0] (the program) is skipped. `valued` names the options that take a value ("--out").
  ArgumentList(int argc, const char* const* argv, const Names& valued);
  // The words without the program's name.
  ArgumentList(const std::vector<std::string>& words, const Names& valued);

  // Every value given for the option, in order; empty when it was not given.
  const std::vector<std::string>& values(std::string_view option) const;
  // The option's last value, or fallback when it was not given.
  std::string value(std::string_view option, std::string_view fallback = "") const;
  bool has(std::string_view option) const;
  bool flag(std::string_view flagName) const { return flags_.contains(flagName); }
  const std::vector<std::string>& positional() const { return positional_; }
  // The positional word at index, or fallback when there are fewer.
  std::string positional(std::size_t index, std::string_view fallback) const;
  // True when the command line is nothing but between least and most positional words.
  bool OnlyPositional(std::size_t least, std::size_t most) const;
  // Every word in the order given.
  const std::vector<Word>& words() const { return words_; }
  // The problem with the first word that is neither a valued option with its value nor one of
  // `flags`; empty when there is none.
  std::string FirstProblem(const Names& flags) const;

 private:
  void Read(const std::vector<std::string>& words, const Names& valued);

  std::map<std::string, std::vector<std::string>, std::less<>> values_;
  std::set<std::string, std::less<>> flags_;
  std::vector<std::string> positional_;
  std::vector<Word> words_;
};

}  // namespace engine
