#pragma once
// What an audio backend keeps for one clip (decoded samples, an open stream...). Each backend
// derives its own; the null backend keeps nothing.

namespace engine {

class AudioClipData {
 public:
  virtual ~AudioClipData() = default;
};

}  // namespace engine
