#pragma once
// Built-in models by resource path "Primitives/<name>": "Sphere" (radius 0.5, low-poly),
// "Cube" (size 1), "Plane" (10 × 10, facing up). All white with a white material. Built once and
// shared for the whole run, so every cube batches with every other.
#include <memory>
#include <string_view>

namespace engine {

class Model;

// nullptr for an unknown name.
std::shared_ptr<const Model> Primitive(std::string_view name);

}  // namespace engine
