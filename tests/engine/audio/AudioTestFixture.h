#pragma once
// An engine on the silent backend, with a temporary asset folder that the tests fill with their
// own small sound files.
#include <memory>
#include <string>

#include "../save/TempFolder.h"
#include "../scene/EngineFixture.h"
#include "SoundFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

class AudioTest : public EngineTest {
 protected:
  TempFolder assets;
  std::string logged;

  void SetUp() override {
    engine.Get<Resources>().SetLocator(AssetLocator::FromFolders({assets.Path()}));
    log::CaptureInto(&logged);
  }
  void TearDown() override { log::CaptureInto(nullptr); }

  AudioSystem& audio() { return engine.Get<AudioSystem>(); }
  NullAudioBackend& books() { return *audio().silentBackend(); }

  // Writes resourcePath + ".wav" of that length and loads it.
  std::shared_ptr<const AudioClip> Clip(const std::string& resourcePath, double seconds) {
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
