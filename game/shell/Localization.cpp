/*
 * On waking, it publishes itself through a static reference, keeps its whole object tree across
 * scene loads, then turns the device language's name into a flag and gives the string table the
 * matching language.
 */
#include "game/shell/Localization.h"

#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/StringTable.h"
#include "game/core/DataManager.h"

namespace game {
namespace {

engine::GameObject& RootOf(engine::GameObject& object) {
  engine::GameObject* top = &object;
  while (top->parent()) top = top->parent();
  return *top;
}

}  // namespace

void Localization::Reflect(engine::Reflector& r) { r.Field("languageIsChinese", languageIsChinese); }

void Localization::Awake() {
  _localization = this;
  // The root is what gets kept, so everything above and beside this object survives with it.
  engine::GameObject::DontDestroyOnLoad(&RootOf(gameObject()));
  GetLanguage();
}

void Localization::GetLanguage() {
  auto& engine = engine::Engine::current();
  languageIsChinese = DataManager::IsChineseLanguageName(engine.Get<engine::SystemLanguage>().name());
  engine.Get<engine::StringTable>().SetLanguage(languageIsChinese ? kChinese : kEnglish);
}

void Localization::SetLanguageIsChinese(bool isTrue) { languageIsChinese = isTrue; }

}  // namespace game
