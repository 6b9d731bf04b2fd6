#include "engine/scene/HierarchyVersion.h"

#include <atomic>

namespace engine {
namespace {

// Detached trees are built on worker threads too, hence atomic.
std::atomic<std::uint64_t> version{0};

}  // namespace

std::uint64_t HierarchyVersion() { return version.load(std::memory_order_relaxed); }
void HierarchyChanged() { version.fetch_add(1, std::memory_order_relaxed); }

}  // namespace engine
