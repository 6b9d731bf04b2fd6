/*
 * Looks the store up through the current engine, which must exist.
 */
#include "engine/save/SaveSystem.h"

#include "engine/scene/Engine.h"

namespace engine {

SaveStore& Save() { return Engine::current().Get<SaveSystem>().store; }

}  // namespace engine
