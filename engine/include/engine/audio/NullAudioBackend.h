#pragma once
// The silent backend: plays nothing, keeps exact books of what would sound. Its clock is the
// frames' real (unscaled) time, the same clock a sound device runs on, so a stream's position
// advances exactly as the device's would. Used by --headless runs and by tests, which read the
// books to see what played.
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  struct Effect {
    std::string clip;  // resource path
    float volume;
    double startedAt;  // on the backend's clock
    double length;
  };
  struct Stream {
    std::string clip;
    double length;
    double position;
    bool loop;
    bool paused;
    float volume;
  };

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
  void Advance(double realSeconds) override;

  // The books.
  double clock() const { return clock_; }
  // Every effect ever started, in order.
  const std::vector<Effect>& effectsPlayed() const { return effects_; }
  // The effects still sounding (started less than their length ago).
  std::vector<Effect> effectsSounding() const;
  // An active stream, or nullptr once it has stopped or ended.
  const Stream* stream(StreamId id) const;
  // The streams not stopped or ended yet, oldest first.
  std::vector<Stream> activeStreams() const;
  size_t activeStreamCount() const { return streams_.size(); }

 private:
  Stream* Find(StreamId id);

  double clock_ = 0;
  std::vector<Effect> effects_;
  std::map<StreamId, Stream> streams_;
};

}  // namespace engine
