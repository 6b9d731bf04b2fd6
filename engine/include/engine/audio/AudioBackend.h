#pragma once
// What the audio sources need from a sound device. Two kinds of voice:
// - effects: fire and forget, any number overlapping, each at the volume it started with;
// - streams: one clip with a playback position that can be paused, resumed and moved (music).
// The SDL_mixer backend plays through the device; the null backend plays nothing but keeps exact
// books, for --headless runs and tests. Every call is made on the main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/res/AssetFile.h"

namespace engine {

class AudioClip;
class AudioClipData;

using StreamId = std::uint64_t;  // 0 is never a stream

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Prepares the file for playing, from its bytes. nullptr with error set when the backend
  // cannot use it.
  virtual std::unique_ptr<AudioClipData> Load(const AssetFile& file, std::string& error) = 0;

  // volume is 0 … 1; 0 plays silently.
  virtual void PlayEffect(const AudioClip& clip, float volume) = 0;

  // Starts clip at fromSeconds. Returns 0 when it cannot play.
  virtual StreamId StartStream(const AudioClip& clip, double fromSeconds, bool loop, float volume) = 0;
  virtual void StopStream(StreamId stream) = 0;
  virtual void PauseStream(StreamId stream) = 0;
  virtual void ResumeStream(StreamId stream) = 0;
  virtual void SeekStream(StreamId stream, double seconds) = 0;
  virtual void SetStreamVolume(StreamId stream, float volume) = 0;
  // False once a stream has been stopped, has reached the end of a clip that does not loop, or
  // has lost the device to a newer stream.
  virtual bool IsStreamActive(StreamId stream) const = 0;
  // Seconds from the start of the clip.
  virtual double StreamPosition(StreamId stream) const = 0;

  // Once a frame, with the frame's real (unscaled) seconds. A device keeps its own clock.
  virtual void Advance(double realSeconds) { (void)realSeconds; }

 protected:
  // Unique across backends, so a stream of a replaced backend never passes for a new one's.
  static StreamId NewStreamId() {
    static StreamId next = 1;
    return next++;
  }
};

}  // namespace engine
