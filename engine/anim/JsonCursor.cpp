/*
 * Walks a JSON document while building a readable path to the current place, and checks each
 * value's type before converting it. Stepping into a member or element yields a new cursor with a
 * longer path, and every mismatch ends in Fail, which throws with that path. Cursors point into
 * the document without owning it, so it must outlive them.
 */
#include "engine/anim/JsonCursor.h"

#include <algorithm>
#include <cstring>

namespace engine {

JsonCursor JsonCursor::At(const char* key) const {
  auto found = Find(key);
  if (!found) Fail(std::string("missing \"") + key + "\"");
  return *found;
}

// Absence gives nullopt, but a member that is present with the value null is still found and then
// fails in the typed reads.
std::optional<JsonCursor> JsonCursor::Find(const char* key) const {
  if (!node_->is_object()) Fail("expected an object");
  auto it = node_->find(key);
  if (it == node_->end()) return std::nullopt;
  // The empty root path takes no dot: "states", then "states[2]" from Items, then
  // "states[2].clip".
  return JsonCursor(*it, path_.empty() ? key : path_ + "." + key);
}

std::vector<JsonCursor> JsonCursor::Items() const {
  if (!node_->is_array()) Fail("expected an array");
  std::vector<JsonCursor> items;
  for (size_t i = 0; i < node_->size(); ++i) items.emplace_back((*node_)[i], path_ + "[" + std::to_string(i) + "]");
  return items;
}

float JsonCursor::Number() const {
  if (!node_->is_number()) Fail("expected a number");
  return node_->get<float>();
}

bool JsonCursor::Bool() const {
  if (!node_->is_boolean()) Fail("expected true or false");
  return node_->get<bool>();
}

std::string JsonCursor::String() const {
  if (!node_->is_string()) Fail("expected a string");
  return node_->get<std::string>();
}

std::vector<float> JsonCursor::Numbers(std::initializer_list<size_t> lengths) const {
  // The array test comes first because size() also counts the members of an object.
  bool fits = node_->is_array() && std::find(lengths.begin(), lengths.end(), node_->size()) != lengths.end();
  if (fits) fits = std::all_of(node_->begin(), node_->end(), [](const auto& v) { return v.is_number(); });
  if (!fits) {
    std::string sizes;
    for (size_t n : lengths) sizes += (sizes.empty() ? "" : " or ") + std::to_string(n);
    Fail("expected an array of " + sizes + " numbers");
  }
  return node_->get<std::vector<float>>();
}

// Rejects unknown keys only; a required key that is missing shows up later, in At.
void JsonCursor::ExpectKeys(std::initializer_list<const char*> allowed) const {
  if (!node_->is_object()) Fail("expected an object");
  for (const auto& item : node_->items()) {
    const std::string& key = item.key();
    bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; });
    if (!known) Fail("unknown key \"" + key + "\"");
  }
}

void JsonCursor::Fail(const std::string& what) const {
  throw Error(path_.empty() ? what : path_ + ": " + what);
}

}  // namespace engine
