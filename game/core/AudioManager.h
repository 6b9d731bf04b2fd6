#pragma once
// Sound effects and music by name. Each scene that makes sound holds one, with a music source
// and an effects source; everyone else plays through `_instance`. Effect "name" is the clip
// "Sound/name", music "name" the clip "Music/name", loaded at the call.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioManager : public engine::Component {
 public:
  static inline engine::Ref<AudioManager> _instance;

  engine::Ref<engine::AudioSource> MusicPlayer;
  engine::Ref<engine::AudioSource> SoundPlayer;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  // Once on the effects source, over whatever already sounds.
  void PlaySound(const std::string& name);
  // Replaces the music and starts it from the beginning (silently while the music is muted).
  void PlayMusic(const std::string& name);

  // The same through the current scene's manager; nothing happens in a scene without one.
  static void Sound(const std::string& name);
  static void Music(const std::string& name);
};

}  // namespace game
