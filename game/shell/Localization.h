#pragma once
// Sets the language of every localized label from the device's language, once per launch, from
// the very first scene on: "Chinese" when the device's language name contains the word, else
// "English". It lives in the loading scene and survives every scene change.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Localization : public engine::Component {
 public:
  static constexpr const char* kChinese = "Chinese";
  static constexpr const char* kEnglish = "English";

  static inline engine::Ref<Localization> _localization;

  bool languageIsChinese = false;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  void GetLanguage();
  // Overwrites the flag only; the labels' language stays.
  void SetLanguageIsChinese(bool isTrue);
};

}  // namespace game
