#pragma once
// Pins the localized labels below its object to one language. Each home scene exists in an
// English and a Chinese variant that share one prefab; the variant's own file names its language
// here, so the scene shows that language's texts however it was reached. When it wakes, every
// text below it (inactive ones too) that names a localization key gets that key's text in
// `language` as its fixed text.
#include <string>

#include "engine/scene/Component.h"

namespace game {

class LabelLanguage : public engine::Component {
 public:
  std::string language = "English";

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
};

}  // namespace game
