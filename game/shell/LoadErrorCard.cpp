#include "game/shell/LoadErrorCard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"

namespace game {

void LoadErrorCard::Reflect(engine::Reflector& r) {
  r.Field("card", card);
  r.Field("message", message);
  r.Field("backLabel", backLabel);
  r.Field("backScene", backScene);
  r.Operation("Back", [this] { Back(); });
}

void LoadErrorCard::Awake() {
  // One card for the run: the loading scene brings its notices again when Back returns to it.
  if (_loadErrorCard && _loadErrorCard.get() != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  _loadErrorCard = this;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  engine::Ref<LoadErrorCard> self(this);
  engine::Engine::current().scenes().AddFailureListener([self](const std::string&) {
    if (LoadErrorCard* errorCard = self.get()) errorCard->Show();
  });
}

void LoadErrorCard::Show() {
  backScene = engine::Engine::current().scenes().activeScene().name();
  const DataManager* data = DataManager::dataManager.get();
  const bool chinese = data && data->languageIsChinese;
  if (message) message->text = chinese ? kChineseMessage : kEnglishMessage;
  if (backLabel) backLabel->text = chinese ? kChineseBack : kEnglishBack;
  if (card) card->SetActive(true);
}

void LoadErrorCard::Back() {
  if (card) card->SetActive(false);
  // A result card or an advertisement may have frozen the scene being left.
  engine::Time::SetTimeScale(1);
  engine::Engine::current().scenes().LoadScene(backScene);
}

}  // namespace game
