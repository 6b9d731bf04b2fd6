/*
 * Plays clips by name through two sources, loading each through the audio system at the call. The
 * static Sound and Music forward to the instance in `_instance` and do nothing when there is none,
 * while the instance methods return early if their source is unset. Start also sets the frame rate
 * and makes the back button quit.
 */
#include "game/core/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Engine.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path) {
  return engine::Engine::current().Get<engine::AudioSystem>().Load(path);
}

}  // namespace

void AudioManager::Reflect(engine::Reflector& r) {
  r.Field("MusicPlayer", MusicPlayer);
  r.Field("SoundPlayer", SoundPlayer);
}

// A later instance takes over here, so static calls go to whichever woke last.
void AudioManager::Awake() { _instance = this; }

void AudioManager::Start() {
  auto& app = engine::Engine::current().Get<engine::Application>();
  app.SetTargetFrameRate(kFramesPerSecond);
  app.SetBackButtonHandler([&app] { app.Quit(); }, this);
}

void AudioManager::PlaySound(const std::string& name) {
  if (!SoundPlayer) return;
  SoundPlayer->PlayOneShot(LoadClip("Sound/" + name));
}

void AudioManager::PlayMusic(const std::string& name) {
  if (!MusicPlayer) return;
  MusicPlayer->SetClip(LoadClip("Music/" + name));
  MusicPlayer->Play();
}

void AudioManager::Sound(const std::string& name) {
  if (AudioManager* audio = _instance.get()) audio->PlaySound(name);
}

void AudioManager::Music(const std::string& name) {
  if (AudioManager* audio = _instance.get()) audio->PlayMusic(name);
}

}  // namespace game
