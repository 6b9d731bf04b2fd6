#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioFileLength.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/platform/AssetRoots.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace engine {

AudioSystem::AudioSystem() { UseBackend(std::make_unique<NullAudioBackend>()); }

// The cache goes before the backend: a clip's data may need the backend's device to free.
AudioSystem::~AudioSystem() { cache_.clear(); }

bool AudioSystem::OpenDevice() {
  std::string error;
  std::unique_ptr<SdlMixerBackend> device = SdlMixerBackend::Open(error);
  if (!device) {
    log::Warn("audio: no sound device ({}); the game runs silent", error);
    return false;
  }
  UseBackend(std::move(device));
  return true;
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
  cache_.clear();
  silent_ = dynamic_cast<NullAudioBackend*>(backend.get());
  backend_ = std::move(backend);
}

std::shared_ptr<AudioClip> AudioSystem::Load(std::string_view resourcePath) {
  auto it = cache_.find(resourcePath);
  if (it != cache_.end()) return it->second;
  std::string path(resourcePath);
  std::shared_ptr<AudioClip> clip = LoadFile(path);
  cache_.emplace(std::move(path), clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioSystem::LoadFile(const std::string& resourcePath) {
  std::filesystem::path file = AssetRoots::Find(resourcePath, {".ogg", ".wav"});
  if (file.empty()) {
    log::Warn("audio: no clip '{}' (no .ogg or .wav file of that name)", resourcePath);
    return nullptr;
  }
  std::string error;
  double length = AudioFileLength::Read(file, error);
  std::unique_ptr<AudioClipData> data = length >= 0 ? backend_->Load(file, error) : nullptr;
  if (!data) {
    log::Warn("audio: clip '{}' cannot be read from {}: {}", resourcePath, file.string(), error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(resourcePath, length, std::move(data), backend_.get());
}

size_t AudioSystem::cachedClipCount() const {
  size_t count = 0;
  for (const auto& [path, clip] : cache_) count += clip != nullptr;
  return count;
}

void AudioSystem::OnPhase(Phase phase) {
  if (phase == Phase::Input) backend_->Advance(Time::unscaledDeltaTime());
}

void AudioSystem::OnSceneUnloading(Scene&) { cache_.clear(); }

}  // namespace engine
