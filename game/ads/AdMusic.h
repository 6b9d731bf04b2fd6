#pragma once
// The scene's music as the ad adapters handle it around an advertisement: its position, stop,
// pause and play, on AudioManager::_instance's MusicPlayer. Every call does nothing (position 0)
// in a scene without an audio manager or music source.
namespace engine {
class AudioSource;
}

namespace game {

class AdMusic {
 public:
  static engine::AudioSource* Player();
  static float Position();
  static void SetPosition(float seconds);
  static void Stop();
  static void Pause();
  static void Play();
  // The saved "Voice" flag (never written, so 1): whether music may start again after an ad.
  static bool VoiceOn();
};

}  // namespace game
