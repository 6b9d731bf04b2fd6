#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioFileLength.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/platform/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {

AudioSystem::AudioSystem() : resources_(Engine::current().Get<Resources>()) {
  UseBackend(std::make_unique<NullAudioBackend>());
  resources_.RegisterLoader<AudioClip>("AudioClip", {".ogg", ".wav"},
                                       [this](const AssetFile& file, Resources&) { return FromFile(file); });
}

// The clips go before the backend: a clip's data may need the backend's device to free.
AudioSystem::~AudioSystem() { resources_.RemoveLoader<AudioClip>(); }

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
  resources_.Release<AudioClip>();
  silent_ = dynamic_cast<NullAudioBackend*>(backend.get());
  backend_ = std::move(backend);
}

std::shared_ptr<AudioClip> AudioSystem::Load(std::string_view resourcePath) {
  // Resources keeps what it loads as const. A clip has nothing to change, so the non-const
  // pointer that callers have always been given is the same thing.
  return std::const_pointer_cast<AudioClip>(resources_.Load<AudioClip>(resourcePath));
}

std::shared_ptr<const AudioClip> AudioSystem::FromFile(const AssetFile& file) {
  std::string error;
  double length = AudioFileLength::Read(file, error);
  std::unique_ptr<AudioClipData> data = length >= 0 ? backend_->Load(file, error) : nullptr;
  if (!data) {
    log::Warn("audio: clip '{}' cannot be read from {}: {}", file.path, file.file, error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(file.path, length, std::move(data), backend_.get());
}

size_t AudioSystem::cachedClipCount() const { return resources_.heldCount<AudioClip>(); }

void AudioSystem::OnPhase(Phase phase) {
  if (phase == Phase::Input) backend_->Advance(Time::unscaledDeltaTime());
}

}  // namespace engine
