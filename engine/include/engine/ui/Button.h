#pragma once
// A control that calls its onClick bindings and listeners when tapped, while interactable.
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;  // scene fields onClickTargets, onClickComponents, onClickOperations

  void Reflect(Reflector& r) override;
  void OnPointerClick(PointerEventData& e) override;
  // What a tap does, for code that presses the button itself.
  void Press();
};

}  // namespace engine
