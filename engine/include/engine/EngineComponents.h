#pragma once
// Registers every component type the engine offers to scene files under its class name.

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
