/*
 * Sorts the command line once, in the constructor, into valued options, flags and positional
 * words; the lookups for valued options then only read the result.
 */
#include "engine/platform/ArgumentList.h"

#include <algorithm>

namespace engine {

ArgumentList::ArgumentList(int argc, const char* const* argv, std::initializer_list<std::string_view> valued) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool takesValue = std::find(valued.begin(), valued.end(), word) != valued.end();
    // The next word is taken whatever it looks like, even another option. As the last word, a
    // valued option becomes a flag or positional instead.
    if (takesValue && i + 1 < argc) values_[word].push_back(argv[++i]);
    else if (word.starts_with("--")) flags_.insert(word);
    else positional_.push_back(word);
  }
}

const std::vector<std::string>& ArgumentList::values(std::string_view option) const {
  static const std::vector<std::string> kNone;
  auto it = values_.find(option);
  return it == values_.end() ? kNone : it->second;
}

std::string ArgumentList::value(std::string_view option, std::string_view fallback) const {
  const std::vector<std::string>& given = values(option);
  // When an option is repeated, the last one wins.
  return given.empty() ? std::string(fallback) : given.back();
}

bool ArgumentList::has(std::string_view option) const { return !values(option).empty(); }

}  // namespace engine
