#pragma once
// A number that changes whenever any object's place in a tree (parent, sibling order, creation,
// destruction), active flag or set of components (added, removed, enabled, disabled, destroyed)
// changes. A pass that walks the trees every frame keeps what it found while the number stays.
#include <cstdint>

namespace engine {

std::uint64_t HierarchyVersion();
void HierarchyChanged();

}  // namespace engine
