/*
 * Builds the scene name from two independent choices: the mere presence of level 25's star key
 * picks the hub, and the language adds the suffix, as in "HomeTwo 1".
 */
#include "game/core/HomeScene.h"

#include "engine/save/SaveStore.h"
#include "engine/save/SaveSystem.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"

namespace game {

std::string HomeSceneName(const engine::SaveStore& store, bool chinese) {
  std::string name = store.HasKey(keys::LevelStars(25)) ? "HomeTwo" : "HomeOne";
  if (chinese) name += " 1";
  return name;
}

std::string HomeSceneName() {
  DataManager* data = DataManager::dataManager.get();
  return HomeSceneName(engine::Save(), data && data->languageIsChinese);
}

}  // namespace game
