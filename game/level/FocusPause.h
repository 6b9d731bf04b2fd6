#pragma once
// Keeps a level from running on while the player is away: when the game loses focus or goes to
// the background (a call, the home key, a hidden tab), the level pauses as the settings button
// would and shows the settings panel, and it stays paused when the player comes back until they
// resume. Where that button cannot be pressed (the first level teaches without it; a dialogue
// hides the HUD) the game stands still behind `cover`, and a tap on it plays on. Music pauses
// with the game and plays again once time runs. A video advertisement on screen is left alone,
// and so is a game already paused or showing its result. The save is flushed by the
// application's pause itself.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class FocusPause : public engine::Component {
 public:
  // The settings button of the HUD; its panel is ButtonControl's.
  engine::Ref<engine::GameObject> setUpButton;
  // A full-screen catcher shown while paused without the settings panel; its button is bound
  // to Resume.
  engine::Ref<engine::GameObject> cover;
  // Off where there is nothing to pause but the music (the hub): the music waits for the
  // player's return and plays on by itself then.
  bool pauseGame = true;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Update() override;

  // Bound to the cover: plays on.
  void Resume();

 private:
  void Interrupted();
  bool SettingsAvailable() const;
  bool ResultShown() const;
  void HoldMusic();
  void ReleaseMusicWhenRunning();

  int seenPauses_ = 0;
  bool musicHeld_ = false;
};

}  // namespace game
