#pragma once
// The sound service: the backend that plays (silent until OpenDevice), the per-scene cache of
// clips loaded by resource path, and the backend's clock, advanced at the start of every frame
// by the frame's real time.
//
// Clips resolve "Sound/key" to Sound/key.ogg (or .wav) under the generated assets, then the
// source assets (AssetRoots), until the resource module serves every asset.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Subsystem.h"

namespace engine {

class AudioBackend;
class AudioClip;
class NullAudioBackend;

class AudioSystem : public Subsystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // Plays through the sound device (SDL_mixer) from now on; call it at start-up. When no device
  // opens, a warning names the reason and the silent backend stays. Returns whether one opened.
  bool OpenDevice();
  // Puts another backend in place (tests, tools). Clips loaded before belong to the old one and
  // play nothing on the new one, so the cache starts empty.
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The silent backend's books while it is the one in use; nullptr when a device plays.
  NullAudioBackend* silentBackend() const { return silent_; }

  // The clip at resourcePath, loaded once per scene: the cache lets go of its clips when the
  // scene ends (sources still playing one keep it). nullptr when there is no such file or it
  // cannot be read; a developer warning says so the first time in a scene.
  std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  size_t cachedClipCount() const;

  void OnPhase(Phase phase) override;
  void OnSceneUnloading(Scene& scene) override;

 private:
  std::shared_ptr<AudioClip> LoadFile(const std::string& resourcePath);

  std::unique_ptr<AudioBackend> backend_;
  NullAudioBackend* silent_ = nullptr;
  // A missing clip is cached as nullptr, so it warns once a scene.
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache_;
};

}  // namespace engine
