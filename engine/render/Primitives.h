#pragma once
// Built-in models by resource path "Primitives/<name>": "Sphere" (radius 0.5, low-poly),
// "Cube" (size 1), "Plane" (10 × 10, facing up). All white with a white material.
#include <memory>
#include <string_view>

namespace engine {

class Model;

// nullptr for an unknown name.
std::shared_ptr<Model> MakePrimitive(std::string_view name);

}  // namespace engine
