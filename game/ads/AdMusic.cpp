/*
 * Controls the scene's music through the player that AudioManager holds. Player looks it up anew
 * on each call, so no pointer is kept between calls, and the other playback methods do nothing
 * when it returns null.
 */
#include "game/ads/AdMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/save/SaveStore.h"
#include "engine/save/SaveSystem.h"
#include "game/core/AudioManager.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {
constexpr int kVoiceDefault = 1;
}

engine::AudioSource* AdMusic::Player() {
  AudioManager* audio = AudioManager::_instance.get();
  return audio ? audio->MusicPlayer.get() : nullptr;
}

float AdMusic::Position() {
  engine::AudioSource* music = Player();
  return music ? static_cast<float>(music->time()) : 0.0f;
}

void AdMusic::SetPosition(float seconds) {
  if (engine::AudioSource* music = Player()) music->SetTime(seconds);
}

void AdMusic::Stop() {
  if (engine::AudioSource* music = Player()) music->Stop();
}

void AdMusic::Pause() {
  if (engine::AudioSource* music = Player()) music->Pause();
}

void AdMusic::Play() {
  if (engine::AudioSource* music = Player()) music->Play();
}

// Only a saved 1 counts as on; any other stored number reads as off.
bool AdMusic::VoiceOn() { return engine::Save().GetInt(keys::kVoice, kVoiceDefault) == 1; }

}  // namespace game
