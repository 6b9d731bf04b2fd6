#pragma once
// The sound service: the backend that plays (silent until OpenDevice), the loader of clips, and
// the backend's clock, advanced at the start of every frame by the frame's real time.
//
// Clips load through Resources: "Sound/key" is Sound/key.ogg (or .wav) under the asset roots,
// read from its bytes once a scene and let go when the scene ends (sources still playing one
// keep it).
#include <memory>
#include <string>
#include <string_view>

#include "engine/res/AssetFile.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class AudioBackend;
class AudioClip;
class NullAudioBackend;
class Resources;

class AudioSystem : public Subsystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // Plays through the sound device (SDL_mixer) from now on; call it at start-up. When no device
  // opens, a warning names the reason and the silent backend stays. Returns whether one opened.
  bool OpenDevice();
  // Puts another backend in place (tests, tools). Clips loaded before belong to the old one and
  // play nothing on the new one, so they are let go and load again.
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The silent backend's books while it is the one in use; nullptr when a device plays.
  NullAudioBackend* silentBackend() const { return silent_; }

  // The clip at resourcePath, shared within the scene. nullptr when there is no such file or it
  // cannot be read; a developer warning says so (for a missing file, once for the whole run).
  std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  size_t cachedClipCount() const;

  void OnPhase(Phase phase) override;

 private:
  std::shared_ptr<const AudioClip> FromFile(const AssetFile& file);

  // Made before this system, so it outlives it; the clips it holds go first (see ~AudioSystem).
  Resources& resources_;
  std::unique_ptr<AudioBackend> backend_;
  NullAudioBackend* silent_ = nullptr;
};

}  // namespace engine
