#pragma once
// The words of a command line, read once: "--name VALUE" for each option the program names as
// taking a value (an option may be given more than once), any other word that starts with "--" a
// flag, and the remaining words in their order. A valued option at the very end, with no word
// after it, counts as a flag. Programs look the words up by name instead of each looping over
// argv themselves.
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ArgumentList {
 public:
  // argv[0] (the program) is skipped. `valued` names the options that take a value ("--out").
  ArgumentList(int argc, const char* const* argv, std::initializer_list<std::string_view> valued);

  // Every value given for the option, in order; empty when it was not given.
  const std::vector<std::string>& values(std::string_view option) const;
  // The option's last value, or fallback when it was not given.
  std::string value(std::string_view option, std::string_view fallback = "") const;
  bool has(std::string_view option) const;
  bool flag(std::string_view flagName) const { return flags_.contains(std::string(flagName)); }
  const std::vector<std::string>& positional() const { return positional_; }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> values_;
  std::set<std::string> flags_;
  std::vector<std::string> positional_;
};

}  // namespace engine
