#pragma once
// Reads the fields that describe a voice (wave, duty, gain, transpose, envelope, frequency or
// pitch, vibrato, tremolo, filters) from a recipe object. Other fields of the same object belong
// to the caller, which rejects what nobody read.
#include "JsonFields.h"
#include "VoiceSpec.h"

namespace soundgen {

VoiceSpec ReadVoice(JsonFields& fields);

// A frequency written as Hz or as a note name ("E6").
double ReadFrequency(const nlohmann::json& value, const std::string& path);

}  // namespace soundgen
