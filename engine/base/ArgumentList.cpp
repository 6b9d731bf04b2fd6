/*
 * Sorts command-line words into options with values, flags and positional words, and also keeps
 * them all in their original order. The caller's list of valued options decides which words take
 * the next one as their value. The lookups answer from the sorted groups, while the checks use the
 * ordered list to find the first word that does not fit.
 */
#include "engine/base/ArgumentList.h"

#include <algorithm>

namespace engine {
namespace {

bool Named(const ArgumentList::Names& names, std::string_view word) {
  return std::find(names.begin(), names.end(), word) != names.end();
}

}  // namespace

// A Word does not know which flags are accepted, so a Flag or Positional always reads as unknown
// here; FirstProblem filters out the accepted ones first.
std::string ArgumentList::Word::Problem() const {
  switch (kind) {
    case Kind::Value: return "";
    case Kind::MissingValue: return name + " needs a value";
    case Kind::Flag:
    case Kind::Positional: break;
  }
  return "unknown option " + name;
}

ArgumentList::ArgumentList(int argc, const char* const* argv, const Names& valued) {
  // Skips argv[0], the program name; the test also keeps the range valid when argc is 0.
  Read(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>(), valued);
}

ArgumentList::ArgumentList(const std::vector<std::string>& words, const Names& valued) { Read(words, valued); }

void ArgumentList::Read(const std::vector<std::string>& words, const Names& valued) {
  using Kind = Word::Kind;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // The next word is taken whatever it looks like: with "--out" valued, "--out --fast" stores
    // "--fast" as the value and sets no flag.
    if (Named(valued, word) && i + 1 < words.size()) {
      values_[word].push_back(words[i + 1]);
      // The increment consumes the value, so it must follow the line above, which still needs i +
      // 1.
      words_.push_back({Kind::Value, word, words[++i]});
    } else if (word.starts_with("--")) {
      flags_.insert(word);
      words_.push_back({Named(valued, word) ? Kind::MissingValue : Kind::Flag, word, ""});
    } else {
      // Only a double dash marks an option, so "-v" lands here unless it is listed as valued.
      positional_.push_back(word);
      words_.push_back({Kind::Positional, word, ""});
    }
  }
}

const std::vector<std::string>& ArgumentList::values(std::string_view option) const {
  // Static so that the returned reference stays valid when the option was not given.
  static const std::vector<std::string> kNone;
  auto it = values_.find(option);
  return it == values_.end() ? kNone : it->second;
}

std::string ArgumentList::value(std::string_view option, std::string_view fallback) const {
  const std::vector<std::string>& given = values(option);
  // The last one wins: "--size 1 --size 2" gives "2".
  return given.empty() ? std::string(fallback) : given.back();
}

// True only for options that received a value; a plain flag gives false.
bool ArgumentList::has(std::string_view option) const { return !values(option).empty(); }

std::string ArgumentList::positional(std::size_t index, std::string_view fallback) const {
  return index < positional_.size() ? positional_[index] : std::string(fallback);
}

bool ArgumentList::OnlyPositional(std::size_t least, std::size_t most) const {
  // Equal sizes mean that no word was an option or a value; both bounds are inclusive.
  return positional_.size() == words_.size() && words_.size() >= least && words_.size() <= most;
}

std::string ArgumentList::FirstProblem(const Names& flags) const {
  // Positional words are checked too, so one that is not in flags is reported as an unknown
  // option.
  for (const Word& word : words_)
    if (word.kind != Word::Kind::Value && !Named(flags, word.name)) return word.Problem();
  return "";
}

}  // namespace engine
