/*
 * Polls the application's pause count every frame, so an interruption is handled on the next
 * Update and several between two frames count as one. Interrupted chooses between the settings
 * panel and the cover, and Update then offers to release the music. musicHeld_ marks music paused
 * here, so only that is resumed.
 */
#include "game/level/FocusPause.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"
#include "game/level/ButtonControl.h"
#include "game/level/UIControl.h"
#include "sdk/sim/AdOverlay.h"

namespace game {
namespace {

engine::Application& App() { return engine::Engine::current().Get<engine::Application>(); }

engine::AudioSource* Music() {
  AudioManager* audio = AudioManager::_instance.get();
  return audio ? audio->MusicPlayer.get() : nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

void FocusPause::Reflect(engine::Reflector& r) {
  r.Field("setUpButton", setUpButton);
  r.Field("cover", cover);
  r.Field("pauseGame", pauseGame);
  r.Operation("Resume", [this] { Resume(); });
}

// A pause that happened before the level existed (on the way in) is not this level's.
void FocusPause::Awake() { seenPauses_ = App().pauseCount(); }

void FocusPause::Update() {
  if (App().pauseCount() != seenPauses_) {
    seenPauses_ = App().pauseCount();
    Interrupted();
  }
  ReleaseMusicWhenRunning();
}

void FocusPause::Interrupted() {
  // Comes before HoldMusic, so an advertisement leaves the music alone too. The pause is already
  // marked as seen and is not handled later.
  if (sdk::sim::AdOverlay::Current().isCovered()) return;
  // Runs ahead of the pauseGame test because the music is held even where the game itself is not
  // paused.
  HoldMusic();
  if (!pauseGame || engine::Time::timeScale() == 0 || ResultShown()) return;
  if (SettingsAvailable()) {
    if (ButtonControl* buttons = ButtonControl::buttonControl.get()) {
      buttons->PauseForInterruption();
      return;
    }
  }
  engine::Time::SetTimeScale(0);
  if (cover) cover->SetActive(true);
}

void FocusPause::Resume() {
  if (cover) cover->SetActive(false);
  engine::Time::SetTimeScale(1);
}

bool FocusPause::SettingsAvailable() const {
  if (!Shown(setUpButton)) return false;
  auto* button = setUpButton->GetComponent<engine::Button>();
  // A shown object without a Button component counts as available.
  return !button || button->IsInteractable();
}

bool FocusPause::ResultShown() const {
  const UIControl* level = UIControl::_uiControl.get();
  return level && (Shown(level->winPanel) || Shown(level->losePanel));
}

void FocusPause::HoldMusic() {
  engine::AudioSource* music = Music();
  // Music that is already silent is not marked as held, so it stays silent on return.
  if (!music || musicHeld_ || !music->isPlaying()) return;
  music->Pause();
  musicHeld_ = true;
}

// The music waits for the game: it plays again once the player is back and time runs.
void FocusPause::ReleaseMusicWhenRunning() {
  // Where time keeps running, isPaused() alone holds the music back; otherwise it also waits for a
  // nonzero time scale.
  if (!musicHeld_ || App().isPaused() || engine::Time::timeScale() == 0) return;
  musicHeld_ = false;
  if (engine::AudioSource* music = Music()) music->UnPause();
}

}  // namespace game
