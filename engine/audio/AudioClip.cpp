/*
 * Defines the constructor and destructor where AudioClipData is a complete type, as the unique_ptr
 * holding it needs for deletion.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClipData.h"

namespace engine {

AudioClip::AudioClip(std::string name, double lengthSeconds, std::unique_ptr<AudioClipData> data,
                     const AudioBackend* owner)
    : name_(std::move(name)), lengthSeconds_(lengthSeconds), data_(std::move(data)), owner_(owner) {}

AudioClip::~AudioClip() = default;

}  // namespace engine
