/*
 * Simulates playback with plain records: a map of streams by id and a growing list of effects.
 * Time moves only in Advance, which adds the frame's seconds to the clock and to the streams that
 * are not paused. A stream is active exactly while it is in the map, so stopping or ending one
 * means erasing it, and calls with an unknown id change nothing.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipData.h"

namespace engine {

std::unique_ptr<AudioClipData> NullAudioBackend::Load(const AssetFile&, std::string&) {
  // Must not be null even though there is nothing to keep: AudioSystem::FromFile takes null as a
  // failed load.
  return std::make_unique<AudioClipData>();
}

void NullAudioBackend::PlayEffect(const AudioClip& clip, float volume) {
  effects_.push_back({clip.name(), volume, clock_, clip.length()});
}

StreamId NullAudioBackend::StartStream(const AudioClip& clip, double fromSeconds, bool loop, float volume) {
  StreamId id = NewStreamId();
  streams_[id] = {clip.name(), clip.length(), fromSeconds, loop, false, volume};
  return id;
}

void NullAudioBackend::StopStream(StreamId stream) { streams_.erase(stream); }

void NullAudioBackend::PauseStream(StreamId stream) {
  if (Stream* s = Find(stream)) s->paused = true;
}

void NullAudioBackend::ResumeStream(StreamId stream) {
  if (Stream* s = Find(stream)) s->paused = false;
}

void NullAudioBackend::SeekStream(StreamId stream, double seconds) {
  if (Stream* s = Find(stream)) s->position = seconds;
}

void NullAudioBackend::SetStreamVolume(StreamId stream, float volume) {
  if (Stream* s = Find(stream)) s->volume = volume;
}

bool NullAudioBackend::IsStreamActive(StreamId stream) const { return streams_.contains(stream); }

double NullAudioBackend::StreamPosition(StreamId stream) const {
  const Stream* s = this->stream(stream);
  return s ? s->position : 0.0;
}

void NullAudioBackend::Advance(double realSeconds) {
  clock_ += realSeconds;
  for (auto it = streams_.begin(); it != streams_.end();) {
    Stream& s = it->second;
    if (s.paused) {
      ++it;
      continue;
    }
    s.position += realSeconds;
    bool ended = s.position >= s.length;
    // With a length of 3, a looping stream at 2.9 advanced by 0.3 reaches 3.2 and wraps to about
    // 0.2; without loop it is erased. A clip of length 0 ends even when looping, since fmod by
    // zero gives no number.
    if (ended && s.loop && s.length > 0) {
      s.position = std::fmod(s.position, s.length);
      ended = false;
    }
    it = ended ? streams_.erase(it) : std::next(it);
  }
}

std::vector<NullAudioBackend::Effect> NullAudioBackend::effectsSounding() const {
  std::vector<Effect> sounding;
  for (const Effect& e : effects_)
    if (clock_ < e.startedAt + e.length) sounding.push_back(e);
  return sounding;
}

const NullAudioBackend::Stream* NullAudioBackend::stream(StreamId id) const {
  auto it = streams_.find(id);
  return it == streams_.end() ? nullptr : &it->second;
}

// Ids only grow and the map is sorted by them, which gives the oldest-first order.
std::vector<NullAudioBackend::Stream> NullAudioBackend::activeStreams() const {
  std::vector<Stream> active;
  for (const auto& [id, s] : streams_) active.push_back(s);
  return active;
}

NullAudioBackend::Stream* NullAudioBackend::Find(StreamId id) {
  auto it = streams_.find(id);
  return it == streams_.end() ? nullptr : &it->second;
}

}  // namespace engine
