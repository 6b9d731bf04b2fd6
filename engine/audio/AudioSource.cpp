/*
 * Drives one backend stream for the source's clip and keeps a small state machine beside it. The
 * backend can end a stream on its own, so methods that depend on the state call SyncWithBackend
 * first. While playing, the position is the backend's; otherwise it is held_, which StartStream
 * and UnPause hand back to the backend. One-shots bypass all of this and go straight to
 * PlayEffect.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AudioSource::Reflect(Reflector& r) {
  r.Field("clip", clipPath_);
  r.Field("volume", volume_);
  r.Field("loop", loop_);
  r.Field("playOnAwake", playOnAwake_);
}

void AudioSource::Awake() {
  volume_ = std::clamp(volume_, 0.0f, 1.0f);
  // A clip already set through SetClip is kept; the path is loaded only when there is none.
  if (!clip_ && !clipPath_.empty()) clip_ = Engine::current().Get<AudioSystem>().Load(clipPath_);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
  clipPath_ = clip_ ? clip_->name() : std::string();
}

void AudioSource::Play() {
  SyncWithBackend();
  if (!clip_ || !CanPlay()) return;
  switch (state_) {
    case State::Stopped: StartStream(held_); break;
    case State::Paused: UnPause(); break;
    case State::Playing:
      // Starting over uses a new stream rather than a seek, so a changed loop_ takes effect here.
      EndStream();
      StartStream(0);
      break;
  }
}

void AudioSource::Stop() {
  EndStream();
  state_ = State::Stopped;
  held_ = 0;
  seekOnResume_ = false;
}

void AudioSource::Pause() {
  SyncWithBackend();
  if (state_ != State::Playing) return;
  held_ = backend().StreamPosition(stream_);
  backend().PauseStream(stream_);
  state_ = State::Paused;
}

void AudioSource::UnPause() {
  SyncWithBackend();
  if (state_ != State::Paused) return;
  // SyncWithBackend leaves a paused source alone, so a stream lost during the pause is noticed
  // only here.
  if (!backend().IsStreamActive(stream_)) {
    // The device went to another stream meanwhile: start afresh where this one was.
    StartStream(held_);
    return;
  }
  backend().ResumeStream(stream_);
  if (seekOnResume_) backend().SeekStream(stream_, held_);
  seekOnResume_ = false;
  state_ = State::Playing;
}

bool AudioSource::isPlaying() const {
  SyncWithBackend();
  return state_ == State::Playing;
}

bool AudioSource::isPaused() const {
  SyncWithBackend();
  return state_ == State::Paused;
}

double AudioSource::time() const {
  SyncWithBackend();
  return state_ == State::Playing ? backend().StreamPosition(stream_) : held_;
}

void AudioSource::SetTime(double seconds) {
  SyncWithBackend();
  if (!clip_) return;
  seconds = std::clamp(seconds, 0.0, clip_->length());
  if (state_ == State::Playing) {
    backend().SeekStream(stream_, seconds);
    return;
  }
  held_ = seconds;
  // A paused stream is not moved now; UnPause seeks it to held_ after resuming.
  seekOnResume_ = state_ == State::Paused;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (stream_) backend().SetStreamVolume(stream_, volume_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  backend().PlayEffect(*clip, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
}

// Const because the getters call it, which is why the fields it resets are mutable. Only Playing
// is checked: a paused source keeps held_ even when its stream is gone.
void AudioSource::SyncWithBackend() const {
  if (state_ == State::Playing && !backend().IsStreamActive(stream_)) {
    state_ = State::Stopped;
    stream_ = 0;
    held_ = 0;
  }
}

bool AudioSource::CanPlay() {
  if (isActiveAndEnabled()) return true;
  if (!warnedInactive_) log::Warn("audio: the source on '{}' is disabled or inactive; it plays nothing", gameObject().name);
  warnedInactive_ = true;
  return false;
}

// Expects a clip. If the backend returns 0 the source ends up stopped with held_ still at
// fromSeconds, so a later Play tries again from the same place.
void AudioSource::StartStream(double fromSeconds) {
  stream_ = backend().StartStream(*clip_, fromSeconds, loop_, volume_);
  state_ = stream_ ? State::Playing : State::Stopped;
  held_ = stream_ ? 0 : fromSeconds;
  seekOnResume_ = false;
}

void AudioSource::EndStream() {
  // backend() goes through Engine::current(), so with no engine left the id is just forgotten.
  if (stream_ && Engine::exists()) backend().StopStream(stream_);
  stream_ = 0;
}

AudioBackend& AudioSource::backend() const { return Engine::current().Get<AudioSystem>().backend(); }

}  // namespace engine
