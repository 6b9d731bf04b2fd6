#pragma once
// An engine on the silent backend, with a temporary asset folder that the tests fill with their
// own small sound files.
#include <memory>
#include <string>

#include "tests/engine/support/AssetFolderTest.h"
#include "SoundFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

class AudioTest : public AssetFolderTest {
 protected:
  AudioSystem& audio() { return engine.Get<AudioSystem>(); }
  NullAudioBackend& books() { return *audio().silentBackend(); }

  // Writes resourcePath + ".wav" of that length and loads it.
  std::shared_ptr<AudioClip> Clip(const std::string& resourcePath, double seconds) {
    WriteWav(assets / (resourcePath + ".wav"), seconds);
    return audio().Load(resourcePath);
  }
  AudioSource* Source(const std::string& name) {
    return GameObject::Create(name)->AddComponent<AudioSource>();
  }
  AudioSource* Music(double seconds = 10.0) {
    AudioSource* music = Source("MusicPlayer");
    music->SetClip(Clip("Music/one", seconds));
    return music;
  }
};

}  // namespace engine::testing
