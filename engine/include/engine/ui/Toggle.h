#pragma once
// An on/off control: a tap flips isOn and reports the new state. Its graphic (the check mark or
// the "on" picture) shows only while it is on.
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool isOn = true;
  Ref<Graphic> graphic;
  // Scene fields onValueChangedTargets/Components/Operations; a bound operation that takes a
  // bool gets the new state, one without arguments is simply called.
  UiEvent<bool> onValueChanged;

  void Reflect(Reflector& r) override;
  void Start() override { ShowState(); }
  void LateUpdate() override;
  void OnPointerClick(PointerEventData& e) override;

  // Sets the state and reports it when it changed.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

 private:
  void ShowState();
};

}  // namespace engine
