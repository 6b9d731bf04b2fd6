/*
 * Polls the save system every frame until saving first fails, then shows a banner and starts the
 * timer that hides it.
 */
#include "game/shell/SaveNotice.h"

#include "engine/save/SaveSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"

namespace game {

void SaveNotice::Reflect(engine::Reflector& r) {
  r.Field("banner", banner);
  r.Field("text", text);
  r.Field("hasShown", hasShown);
}

void SaveNotice::Awake() { engine::GameObject::DontDestroyOnLoad(&gameObject()); }

void SaveNotice::Update() {
  if (hasShown || !engine::Save().savingFails()) return;
  // Set before the banner test, so a missing banner also ends the polling.
  hasShown = true;
  const DataManager* data = DataManager::dataManager.get();
  if (text) text->text = data && data->languageIsChinese ? kChineseText : kEnglishText;
  if (!banner) return;
  banner->SetActive(true);
  // The timer captures its own Ref rather than this, and tests it again before hiding the banner.
  engine::Ref<engine::GameObject> shown = banner;
  CallAfterRealtime(kShownSeconds, [shown] {
    if (shown) shown->SetActive(false);
  });
}

}  // namespace game
