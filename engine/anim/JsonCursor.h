#pragma once
// A position inside a JSON document that knows its path ("states[2].clip"), for readers of
// hand-written files that must say exactly where a file is wrong. Every read that finds the
// wrong thing throws JsonCursor::Error with the path in its message; readers catch it once.
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonCursor {
 public:
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  JsonCursor(const nlohmann::json& node, std::string path) : node_(&node), path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  bool Has(const char* key) const { return node_->is_object() && node_->contains(key); }
  // A member that must be there.
  JsonCursor At(const char* key) const;
  std::optional<JsonCursor> Find(const char* key) const;
  std::vector<JsonCursor> Items() const;  // of an array

  float Number() const;
  bool Bool() const;
  std::string String() const;
  // An array of exactly one of the given lengths of numbers.
  std::vector<float> Numbers(std::initializer_list<size_t> lengths) const;
  bool IsString() const { return node_->is_string(); }
  bool IsArray() const { return node_->is_array(); }

  // An object whose keys are all among `allowed` (a misspelt key is an error, not a default).
  void ExpectKeys(std::initializer_list<const char*> allowed) const;
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  const nlohmann::json* node_;
  std::string path_;
};

}  // namespace engine
