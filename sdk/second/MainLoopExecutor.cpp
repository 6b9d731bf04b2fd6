/*
 * Posts an action to the running engine's queue.
 */
#include "sdk/second/MainLoopExecutor.h"

#include "engine/scene/Engine.h"

namespace sdk::second {

void MainLoopExecutor::Execute(std::function<void()> action) { engine::Engine::current().Post(std::move(action)); }

}  // namespace sdk::second
