/*
 * Keeps the two mute settings in the save and mirrors them in the volumes of the current
 * AudioManager's sources. Both setters share Switch, which is told the save key and which source
 * member to change.
 */
#include "game/core/AudioSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/save/SaveSystem.h"
#include "game/core/AudioManager.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {

bool IsOn(std::string_view key) { return engine::Save().GetInt(key) == keys::kSettingOn; }

void SetVolume(engine::AudioSource* source, float volume) {
  if (source) source->SetVolume(volume);
}

void Switch(std::string_view key, bool on, engine::Ref<engine::AudioSource> AudioManager::*source) {
  // The quoted "key" is a clip name, giving "Sound/key"; it is not the parameter.
  AudioManager::Sound("key");
  engine::Save().SetInt(key, on ? keys::kSettingOn : keys::kSettingOff);
  // Without a manager the setting is still saved, and ApplySavedMutes can apply an off setting
  // later.
  if (AudioManager* audio = AudioManager::_instance.get()) SetVolume((audio->*source).get(), on ? 1.0f : 0.0f);
}

}  // namespace

void AudioSettings::ApplySavedMutes() {
  AudioManager* audio = AudioManager::_instance.get();
  if (!audio) return;
  if (engine::Save().GetInt(keys::kMusic) == keys::kSettingOff) SetVolume(audio->MusicPlayer.get(), 0);
  if (engine::Save().GetInt(keys::kSound) == keys::kSettingOff) SetVolume(audio->SoundPlayer.get(), 0);
}

bool AudioSettings::IsMusicOn() { return IsOn(keys::kMusic); }
bool AudioSettings::IsSoundOn() { return IsOn(keys::kSound); }

void AudioSettings::SetMusicOn(bool on) { Switch(keys::kMusic, on, &AudioManager::MusicPlayer); }
void AudioSettings::SetSoundOn(bool on) { Switch(keys::kSound, on, &AudioManager::SoundPlayer); }

}  // namespace game
