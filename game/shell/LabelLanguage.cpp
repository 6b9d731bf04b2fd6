#include "game/shell/LabelLanguage.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"

namespace game {

void LabelLanguage::Reflect(engine::Reflector& r) { r.Field("language", language); }

void LabelLanguage::Awake() {
  auto& table = engine::Engine::current().Get<engine::StringTable>();
  for (engine::Text* label : gameObject().GetComponentsInChildren<engine::Text>(true)) {
    if (label->localizationKey.empty()) continue;
    // A key without a text in that language shows the key itself, as a label does.
    const std::string* found = table.Lookup(label->localizationKey, language);
    label->text = found ? *found : label->localizationKey;
    label->localizationKey.clear();
  }
}

}  // namespace game
