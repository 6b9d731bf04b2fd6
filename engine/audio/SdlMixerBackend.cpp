/*
 * Plays clips through SDL_mixer's global state: effects on mixing channels, the stream as its
 * single music. Because there is only one music, current_ records which stream id owns it, and
 * calls carrying another id are ignored, so a source whose music was replaced cannot disturb the
 * newer one. Open must succeed before anything is loaded, and clip data must be freed before the
 * backend closes the device.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipData.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
// 1024 frames at 44100 Hz are about 23 ms of sound.
constexpr int kBufferFrames = 1024;
constexpr int kFirstMixingChannels = 16;
constexpr int kMostMixingChannels = 64;

// The SDL_RWops only points at the bytes and copies nothing, so they must outlive whatever reads
// from it. Callers pass 1 as the last loader argument, which frees the SDL_RWops but not the
// bytes.
SDL_RWops* ReadFrom(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), int(bytes.size())); }

// The music stream opens at load (which checks the file) and then reads the bytes as it plays,
// so they stay here as long as it; effect samples are decoded the first time the clip plays as
// an effect, since most clips are only ever one or the other.
class SdlClipData final : public AudioClipData {
 public:
  explicit SdlClipData(const AssetFile& file) : bytes_(file.bytes), file_(file.file) {
    // Reads from the member copy, not from file.bytes, because the music goes on reading after the
    // constructor returns. A failure leaves music_ null, which SdlMixerBackend::Load checks.
    music_ = Mix_LoadMUS_RW(ReadFrom(bytes_), 1);
  }
  // The body runs before the members are destroyed, so the music is closed while bytes_ still
  // exists.
  ~SdlClipData() override {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
  }
  Mix_Music* music() const { return music_; }
  Mix_Chunk* chunk() {
    // chunkFailed_ remembers a failed decode, so a bad file is tried and warned about once, not at
    // each effect.
    if (!chunk_ && !chunkFailed_) {
      chunk_ = Mix_LoadWAV_RW(ReadFrom(bytes_), 1);
      chunkFailed_ = chunk_ == nullptr;
      if (chunkFailed_) log::Warn("audio: cannot decode {}: {}", file_, Mix_GetError());
    }
    return chunk_;
  }

 private:
  std::string bytes_;
  std::string file_;
  Mix_Music* music_ = nullptr;
  Mix_Chunk* chunk_ = nullptr;
  bool chunkFailed_ = false;
};

// Adding 0.5 rounds to the nearest step: with a MIX_MAX_VOLUME of 128, 0.7 gives 89.6, then 90.1,
// and so 90.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// The owner check makes the cast valid: a clip loaded by another backend holds a different data
// type and yields nullptr here.
SdlClipData* DataOf(const AudioClip& clip, const AudioBackend* self) {
  return clip.owner() == self ? static_cast<SdlClipData*>(clip.data()) : nullptr;
}

}  // namespace

// Each failure undoes the steps that had succeeded before it, so a failed Open leaves no audio
// subsystem held.
std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  backend->channels_ = Mix_AllocateChannels(kFirstMixingChannels);
  return backend;
}

// Playback halts before the device closes, and the rest undoes Open in reverse order.
SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioClipData> SdlMixerBackend::Load(const AssetFile& file, std::string& error) {
  auto data = std::make_unique<SdlClipData>(file);
  if (!data->music()) {
    error = Mix_GetError();
    return nullptr;
  }
  return data;
}

void SdlMixerBackend::PlayEffect(const AudioClip& clip, float volume) {
  SdlClipData* data = DataOf(clip, this);
  Mix_Chunk* chunk = data ? data->chunk() : nullptr;
  if (!chunk) return;
  // A channel keeps the volume of its last effect, so it is set before the effect starts.
  int channel = FreeChannel();
  if (channel < 0) return;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, chunk, 0);
}

// Returns the lowest idle channel. When all are busy the count doubles, 16 to 32 to 64, and the
// scan repeats and finds one of the new channels; at 64 it gives up with -1.
int SdlMixerBackend::FreeChannel() {
  for (;;) {
    for (int channel = 0; channel < channels_; ++channel)
      if (!Mix_Playing(channel)) return channel;
    if (channels_ >= kMostMixingChannels) {
      log::Warn("audio: all {} mixing channels are busy; an effect is dropped", channels_);
      return -1;
    }
    channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMostMixingChannels));
  }
}

StreamId SdlMixerBackend::StartStream(const AudioClip& clip, double fromSeconds, bool loop, float volume) {
  SdlClipData* data = DataOf(clip, this);
  if (!data) return 0;
  Mix_VolumeMusic(MixerVolume(volume));
  // A loop count of -1 repeats without end and 0 plays once; the fade lasts 0 ms, so this call
  // serves only to start at a position.
  if (Mix_FadeInMusicPos(data->music(), loop ? -1 : 0, 0, fromSeconds) != 0) {
    log::Warn("audio: cannot play {}: {}", clip.name(), Mix_GetError());
    // The previous stream's id is dropped as well, so its source reads as stopped.
    current_ = 0;
    return 0;
  }
  current_ = NewStreamId();
  return current_;
}

void SdlMixerBackend::StopStream(StreamId stream) {
  if (stream != current_) return;
  Mix_HaltMusic();
  current_ = 0;
}

void SdlMixerBackend::PauseStream(StreamId stream) {
  if (stream == current_) Mix_PauseMusic();
}

void SdlMixerBackend::ResumeStream(StreamId stream) {
  if (stream == current_) Mix_ResumeMusic();
}

void SdlMixerBackend::SeekStream(StreamId stream, double seconds) {
  if (stream == current_) Mix_SetMusicPosition(seconds);
}

void SdlMixerBackend::SetStreamVolume(StreamId stream, float volume) {
  if (stream == current_) Mix_VolumeMusic(MixerVolume(volume));
}

bool SdlMixerBackend::IsStreamActive(StreamId stream) const {
  // Mix_PlayingMusic also answers true while the music is paused.
  return stream != 0 && stream == current_ && Mix_PlayingMusic();
}

// Mix_GetMusicPosition answers -1 when the position is not available for the codec; the max turns
// that into 0.
double SdlMixerBackend::StreamPosition(StreamId stream) const {
  if (!IsStreamActive(stream)) return 0.0;
  // nullptr asks for the music that is playing: the stream's own clip.
  return std::max(0.0, Mix_GetMusicPosition(nullptr));
}

// Passing -1 counts the busy channels; music is not among them.
int SdlMixerBackend::effectsSounding() const { return Mix_Playing(-1); }

}  // namespace engine
