/*
 * Keeps one record per concrete component class, where answers to "is this a T, and where inside
 * it" are remembered. Find stores the record in the component; Learn fills in one answer, indexed
 * by a number from NextQuery.
 */
#include "engine/scene/ComponentType.h"

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct TypeTable {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byType;
};

TypeTable& Table() {
  static TypeTable table;
  return table;
}

}  // namespace

ComponentType::ComponentType(const std::type_info& info) : info_(&info) {
  for (auto& answer : answers_) answer.store(kUnknown, std::memory_order_relaxed);
}

const ComponentType& ComponentType::Find(const Component& component) {
  TypeTable& table = Table();
  std::lock_guard lock(table.mutex);
  const std::type_info& info = typeid(component);
  auto& slot = table.byType[std::type_index(info)];
  // Held by pointer so that the address stored in components survives a rehash of the table.
  if (!slot) slot = std::make_unique<ComponentType>(info);
  component.type_ = slot.get();
  return *slot;
}

int ComponentType::NextQuery() {
  static std::atomic<int> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

std::int32_t ComponentType::Learn(int query, Component* component, const void* asT) const {
  // The answer is a byte offset: a T starting 16 bytes into the component gives 16, and 0 is a
  // valid yes.
  const std::int32_t answer =
      asT ? std::int32_t(static_cast<const std::byte*>(asT) - reinterpret_cast<const std::byte*>(component)) : kNo;
  answers_[query].store(answer, std::memory_order_relaxed);
  return answer;
}

}  // namespace engine
