#pragma once
// Turns the text of one channel of a pattern into rows. Tokens are separated by spaces:
//   C4  F#3  Bb2  A3:min   a note or a chord, which sounds until the next note or rest
//   x                      on a drum channel, a key of its kit
//   .                      hold: the previous note goes on sounding
//   -                      rest: the previous note is released
//   |                      a bar line, for the reader only
//   @name  @name+5  @name-2   the phrase called name, optionally transposed in semitones
//   token*4                any of the above repeated
// A channel's text is a string or a list of strings (one per line, read as one).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "SongRecipe.h"

namespace soundgen {

class PatternReader {
 public:
  explicit PatternReader(std::map<std::string, std::string> phrases);

  // Throws RecipeError naming path and the offending token.
  std::vector<Step> Read(const nlohmann::json& text, const ChannelSpec& channel,
                         const std::string& path) const;

  // The text of a string or a list of strings, joined by spaces.
  static std::string JoinLines(const nlohmann::json& text, const std::string& path);

 private:
  struct Context {
    const ChannelSpec& channel;
    std::string path;
    int transpose = 0;
    int depth = 0;
  };

  void Expand(std::string_view text, const Context& context, std::vector<Step>& out) const;
  void ExpandPhrase(std::string_view reference, const Context& context, std::vector<Step>& out) const;
  Step ParseStep(std::string_view token, const Context& context) const;

  std::map<std::string, std::string> phrases_;
};

}  // namespace soundgen
