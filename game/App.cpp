#include "game/App.h"

#include <memory>

#include "engine/platform/MainLoop.h"
#include "game/GameSession.h"

namespace game {

int RunGame(const Options& options) {
  // Shared with the loop's two steps: a browser's loop goes on after this returns.
  auto session = std::make_shared<GameSession>(options);
  if (std::optional<int> ended = session->Start()) return *ended;
  return engine::MainLoop::Run([session] { return session->Frame(); }, [session] { return session->Finish(); });
}

}  // namespace game
