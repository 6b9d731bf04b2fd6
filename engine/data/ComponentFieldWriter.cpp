/*
 * Gathers a component's values into a JSON object, with a stack of open arrays for lists.
 */
#include "engine/data/ComponentFieldWriter.h"

namespace engine {

void ComponentFieldWriter::ListField(const char* name, ListAccess& list) {
  lists_.push_back(Json::array());
  for (size_t i = 0; i < list.size(); ++i) list.VisitElement(*this, i);
  // Popped before Put, so an inner list lands in its parent array.
  Json filled = std::move(lists_.back());
  lists_.pop_back();
  Put(name, std::move(filled));
}

void ComponentFieldWriter::Put(const char* name, Json value) {
  if (!lists_.empty() && name[0] == '\0') lists_.back().push_back(std::move(value));
  else out_[name] = std::move(value);
}

}  // namespace engine
