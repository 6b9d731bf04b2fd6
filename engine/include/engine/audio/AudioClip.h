#pragma once
// A sound loaded from a file: its resource path, its length and whatever the audio backend keeps
// to play it. Clips are shared and never change: Resources holds each until its scene ends, and
// a source holds the clips it plays, so a clip never disappears under a playing source.
#include <memory>
#include <string>

namespace engine {

class AudioBackend;
class AudioClipData;

class AudioClip {
 public:
  AudioClip(std::string name, double lengthSeconds, std::unique_ptr<AudioClipData> data,
            const AudioBackend* owner);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The resource path it was loaded by ("Music/one").
  const std::string& name() const { return name_; }
  double length() const { return lengthSeconds_; }

  // Backend plumbing: the backend that loaded the clip, and its data for it.
  const AudioBackend* owner() const { return owner_; }
  AudioClipData* data() const { return data_.get(); }

 private:
  std::string name_;
  double lengthSeconds_;
  std::unique_ptr<AudioClipData> data_;
  const AudioBackend* owner_;
};

}  // namespace engine
