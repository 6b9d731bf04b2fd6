#pragma once
// Plays sound on its object, in two ways (a scene's music and its effects are usually two
// sources):
// - its clip, with a playback position: Play, Stop, Pause, UnPause, time and SetTime, loop;
// - one-shots: PlayOneShot overlaps any number of effects, each at the volume the source had
//   when it started.
//
// The position runs on real time, as the sound device does: a time scale of 0 (a paused game)
// does not hold the music. Whoever pauses the game for an advertisement pauses or stops the
// music, and can put it back where it was: read time(), Stop or Pause, later SetTime and Play.
//
// The clip is stopped, playing or paused:
// - stopped: time() is where Play will start, 0 after Stop, after SetClip and after a clip that
//   does not loop has played to its end; SetTime moves it;
// - Play starts from there when stopped, resumes when paused, and starts over when playing;
// - paused: time() holds; SetTime moves it; UnPause (or Play) resumes from it.
// Without a clip nothing plays and time() is 0. A source that is disabled, or whose object is
// inactive, stops its clip and plays nothing.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  // Scene fields: "clip" (a resource path, loaded at Awake), "volume", "loop", "playOnAwake"
  // (starts the clip whenever the source becomes enabled).
  void Reflect(Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Replaces the clip (nullptr: none). The source stops and its position goes back to 0.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // The clip is sounding: playing and not paused (a volume of 0 still counts as playing).
  bool isPlaying() const;
  bool isPaused() const;

  // Seconds into the clip.
  double time() const;
  // Clamped to 0 … the clip's length; ignored without a clip.
  void SetTime(double seconds);

  float volume() const { return volume_; }
  // 0 … 1 (clamped). The clip follows at once; one-shots already sounding keep theirs.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  // Takes effect when the clip next starts.
  void SetLoop(bool loop) { loop_ = loop; }

  // Plays clip once at volume() × volumeScale over whatever already sounds. nullptr plays nothing.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

 private:
  enum class State { Stopped, Playing, Paused };

  // A clip that has ended by itself, or lost the device to another stream, reads as stopped.
  void SyncWithBackend() const;
  bool CanPlay();
  void StartStream(double fromSeconds);
  void EndStream();
  AudioBackend& backend() const;

  std::shared_ptr<const AudioClip> clip_;
  std::string clipPath_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool warnedInactive_ = false;

  mutable State state_ = State::Stopped;
  // Stopped: where Play starts. Paused: where playing resumes.
  mutable double held_ = 0;
  mutable StreamId stream_ = 0;
  // Paused and moved: the stream seeks when it resumes.
  bool seekOnResume_ = false;
};

}  // namespace engine
