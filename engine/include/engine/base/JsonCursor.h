#pragma once
// A position inside a JSON document that knows its path ("states[2].clip"), for readers of
// hand-written files that must say exactly where a file is wrong: a misspelt key, a missing
// member or a value of the wrong kind is an error naming the place, never a silent default.
// Every read that finds the wrong thing throws JsonError; readers catch it once. Each kind of
// file keeps the words its authors know (JsonWording): an animation file has keys, a recipe has
// fields.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A problem at a place in a file; what() is "<where>: <problem>", or the problem alone when the
// place is the whole document.
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string where, const std::string& problem);
  const std::string& where() const { return where_; }

 private:
  std::string where_;
};

// How a reader's messages name what they expected and what they found.
struct JsonWording {
  // What "expected ..." is followed by: nothing, a description (", found the string \"long\"",
  // ", found a list") or the value as written (", got [1, 2]").
  enum class Found { Nothing, Described, Written };

  const char* missing = "missing ";      // before the quoted key of a member that is not there
  const char* unknown = "unknown key ";  // before the quoted key of a member no one reads
  bool listKnown = false;                // an unknown key's message lists the known ones
  const char* object = "an object";
  const char* array = "an array";
  Found found = Found::Nothing;
};

// The engine's own files: keys, and what was expected without what was found.
inline constexpr JsonWording kJsonKeys{};

// How a value is named in a message: "a number", "the string \"x\"", "true/false", "a list",
// "an object" or "null".
template <class Json>
std::string DescribeJson(const Json& value);

template <class Json>
class BasicJsonCursor {
 public:
  using Error = JsonError;

  // The wording is kept by reference: a reader passes one that lives as long as its cursors.
  BasicJsonCursor(const Json& node, std::string path, const JsonWording& wording = kJsonKeys)
      : node_(&node), path_(std::move(path)), wording_(&wording) {}

  const Json& node() const { return *node_; }
  const std::string& path() const { return path_; }
  // The path of a member of this object, or of an element of this array.
  std::string MemberPath(std::string_view key) const;
  std::string ElementPath(std::size_t index) const;

  bool Has(std::string_view key) const { return node_->is_object() && node_->contains(key); }
  bool IsString() const { return node_->is_string(); }
  bool IsArray() const { return node_->is_array(); }
  // A member that must be there.
  BasicJsonCursor At(std::string_view key) const;
  std::optional<BasicJsonCursor> Find(std::string_view key) const;
  std::vector<BasicJsonCursor> Items() const;  // of an array

  void ExpectObject() const;
  void ExpectArray() const;
  double Number() const;
  bool Bool() const;
  std::string String() const;
  // An array of exactly one of the given lengths of numbers.
  std::vector<float> Numbers(std::initializer_list<std::size_t> lengths) const;

  // An object whose keys are all among `allowed` or `unlisted` (keys that may be there but are
  // not named to an author); a misspelt key is an error, not a default.
  void ExpectKeys(std::initializer_list<const char*> allowed, std::initializer_list<const char*> unlisted = {}) const;
  // The same for a reader that knows its keys only as it reads them.
  void ExpectKeys(const std::function<bool(const std::string&)>& isKnown) const;

  // "expected <what>" and, in the reader's words, what was found instead.
  [[noreturn]] void Expected(const std::string& what) const;
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  BasicJsonCursor Child(const Json& node, std::string path) const { return {node, std::move(path), *wording_}; }
  [[noreturn]] void Unknown(const std::string& key, const std::string& known) const;

  const Json* node_;
  std::string path_;
  const JsonWording* wording_;
};

using JsonCursor = BasicJsonCursor<nlohmann::json>;
using OrderedJsonCursor = BasicJsonCursor<nlohmann::ordered_json>;

extern template class BasicJsonCursor<nlohmann::json>;
extern template class BasicJsonCursor<nlohmann::ordered_json>;
extern template std::string DescribeJson(const nlohmann::json&);
extern template std::string DescribeJson(const nlohmann::ordered_json&);

}  // namespace engine
