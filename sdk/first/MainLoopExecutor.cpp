/*
 * Moves the action into Post on whichever engine is current at the call.
 */
#include "sdk/first/MainLoopExecutor.h"

#include "engine/scene/Engine.h"

namespace sdk::first {

void MainLoopExecutor::Execute(std::function<void()> action) { engine::Engine::current().Post(std::move(action)); }

}  // namespace sdk::first
