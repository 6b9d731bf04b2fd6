/*
 * Fills a component from its description as Reflect calls back field by field. Take finds the JSON
 * value for a name, and its caller then decodes it or warns and leaves the field. ListField puts
 * each element on a stack, so calls with an empty name read that element. The names met on the way
 * are gathered in sets that WarnUnusedFields compares with the description, so it has to run after
 * Reflect.
 */
#include "engine/data/ComponentFieldReader.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::string Join(const std::set<std::string>& names) {
  std::string out;
  for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

}  // namespace

// Inside a list an empty name means the innermost element, and the name sets stay as they are.
// Otherwise the name enters listed_ before the lookup, so a field absent from the file still
// appears among the known fields in a warning. False means the file has no such key.
bool ComponentFieldReader::Take(const char* name, Slot& slot) {
  if (!elements_.empty() && name[0] == '\0') {
    slot = elements_.back();
    return true;
  }
  listed_.insert(name);
  auto it = component_.fields.find(name);
  if (it == component_.fields.end()) return false;
  used_.insert(name);
  slot = Slot{&it->second.value, name, it->second.scope};
  return true;
}

void ComponentFieldReader::RefField(const char* name, AnyRef& ref, bool (*accepts)(Object*),
                                    Object* (*resolve)(Object*)) {
  Slot slot;
  if (!Take(name, slot)) return;
  if (slot.value->is_null()) {
    ref.Reset();
    return;
  }
  if (!slot.value->is_string()) {
    Warn(slot, fmt::format("a reference must be a path text or null, found {}; stays empty",
                           json_value::Describe(*slot.value)));
    return;
  }
  std::string text = slot.value->get<std::string>();
  std::string why;
  auto path = ReferencePath::Parse(text, why);
  Object* target = path ? context_.resolver.Resolve(*path, holder_, slot.scope, why) : nullptr;
  Object* fitting = target ? resolve(target) : nullptr;
  // Replaces the reason only when a target was found but does not fit; otherwise why stays as
  // Parse or Resolve left it.
  if (target && (!fitting || !accepts(fitting)))
    why = path->component.empty() ? "that object has no component of the kind this field holds"
                                  : fmt::format("a {} does not fit this field", path->component);
  if (!fitting || !accepts(fitting)) {
    Warn(slot, fmt::format("reference '{}' cannot be resolved: {}; stays empty", text, why));
    return;
  }
  ref.Reset(fitting);
}

void ComponentFieldReader::ListField(const char* name, ListAccess& list) {
  Slot slot;
  if (!Take(name, slot)) return;
  if (!slot.value->is_array()) {
    Warn(slot, fmt::format("expected an array, found {}; keeps its default", json_value::Describe(*slot.value)));
    return;
  }
  list.resize(slot.value->size());
  for (size_t i = 0; i < slot.value->size(); ++i) {
    // Labels build on the enclosing one, so the first item of the second inner list of "grid" is
    // reported as "grid[1][0]".
    elements_.push_back(Slot{&(*slot.value)[i], fmt::format("{}[{}]", slot.label, i), slot.scope});
    list.VisitElement(*this, i);
    elements_.pop_back();
  }
}

void ComponentFieldReader::WarnUnusedFields() {
  for (auto& [field, value] : component_.fields) {
    if (used_.contains(field)) continue;
    Slot slot{&value.value, field, value.scope};
    if (operations_.contains(field)) Warn(slot, "names an operation, not a field (ignored)");
    else Warn(slot, fmt::format("{} has no such field (its fields: {}); ignored", component_.type, Join(listed_)));
  }
}

void ComponentFieldReader::Warn(const Slot& slot, const std::string& problem) {
  // slot.scope indexes both scopes and scopeTops, so the two lists must keep the same order.
  const FileScope& scope = context_.description.scopes[slot.scope];
  const GameObject* top = scope.isPrefab ? context_.scopeTops[slot.scope] : nullptr;
  context_.warnings.push_back(fmt::format("{}: '{}' {}.{}: {}", scope.file, ReferenceResolver::PathFromTop(holder_, top), component_.type,
                                          slot.label, problem));
}

}  // namespace engine
