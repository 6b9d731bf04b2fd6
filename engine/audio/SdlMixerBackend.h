#pragma once
// Sound through SDL_mixer. Effects are decoded chunks on mixing channels (more channels are
// allocated when every one is busy); the stream is SDL_mixer's music, which streams the file, so
// there is one stream at a time: starting a stream ends the one before it.
// SDL_AUDIODRIVER chooses the driver ("dummy" runs with no sound card).
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlMixerBackend final : public AudioBackend {
 public:
  // Opens the default audio device. nullptr with error set when there is none.
  static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::unique_ptr<AudioClipData> Load(const AssetFile& file, std::string& error) override;
  void PlayEffect(const AudioClip& clip, float volume) override;
  StreamId StartStream(const AudioClip& clip, double fromSeconds, bool loop, float volume) override;
  void StopStream(StreamId stream) override;
  void PauseStream(StreamId stream) override;
  void ResumeStream(StreamId stream) override;
  void SeekStream(StreamId stream, double seconds) override;
  void SetStreamVolume(StreamId stream, float volume) override;
  bool IsStreamActive(StreamId stream) const override;
  double StreamPosition(StreamId stream) const override;

  // Mixing channels busy with effects.
  int effectsSounding() const;

 private:
  SdlMixerBackend() = default;
  int FreeChannel();

  StreamId current_ = 0;
  int channels_ = 0;
};

}  // namespace engine
