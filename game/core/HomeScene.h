#pragma once
// Which of the four home scenes a player returns to: the second hub once level 25 has been won
// with stars, and the Chinese variant (" 1") of either when the language is Chinese.
#include <string>

namespace engine {
class SaveStore;
}

namespace game {

std::string HomeSceneName(const engine::SaveStore& store, bool chinese);
// The same with the data manager's language flag (English while there is no data manager).
std::string HomeSceneName();

}  // namespace game
