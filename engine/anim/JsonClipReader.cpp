/*
 * Builds animation clips from JSON, either from a whole file or from an array that sits inside
 * another document. ReadClips goes through clips, channels and keys, and a mistake at any depth
 * leaves as an exception. ReadFile catches it and returns an error string with the file name,
 * whereas callers of ReadClips must catch it themselves.
 */
#include "engine/anim/JsonClipReader.h"

#include "engine/data/JsonValue.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// There is no return after the last line, so this depends on Fail never returning.
AnimatedProperty PropertyOf(const JsonCursor& at) {
  std::string name = at.String();
  if (name == "position") return AnimatedProperty::Position;
  if (name == "rotation") return AnimatedProperty::Rotation;
  if (name == "scale") return AnimatedProperty::Scale;
  at.Fail("expected \"position\", \"rotation\" or \"scale\"");
}

void ReadKey(const JsonCursor& key, AnimationChannel& channel) {
  key.ExpectKeys({"time", "value"});
  float time = key.At("time").Number();
  // Equal times are allowed and make a jump: with keys at 0, 0.5, 0.5 and 1, sampling at exactly
  // 0.5 starts from the second of the pair, because Locate searches with upper_bound.
  if (time < 0 || (!channel.times.empty() && time < channel.times.back()))
    key.At("time").Fail("key times must ascend from 0");
  // Each key adds one time and one value, which keeps the lists parallel; Locate's indexes into
  // times are used directly on the values.
  channel.times.push_back(time);
  JsonCursor value = key.At("value");
  if (channel.property != AnimatedProperty::Rotation) {
    auto v = value.Numbers({3});
    channel.vectors.emplace_back(v[0], v[1], v[2]);
    return;
  }
  auto v = value.Numbers({3, 4});
  // The file writes a quaternion as x, y, z, w but glm's constructor takes w first, so [0, 0, 0,
  // 1] becomes quat(1, 0, 0, 0), no rotation. Normalizing allows for values rounded by hand.
  channel.rotations.push_back(v.size() == 3 ? QuatFromEuler({v[0], v[1], v[2]})
                                            : glm::normalize(glm::quat(v[3], v[0], v[1], v[2])));
}

AnimationChannel ReadChannel(const JsonCursor& at) {
  at.ExpectKeys({"part", "property", "interpolation", "keys"});
  AnimationChannel channel;
  if (auto part = at.Find("part")) channel.part = part->String();
  // Must be set before the keys are read, since ReadKey uses it to choose between vectors and
  // rotations.
  channel.property = PropertyOf(at.At("property"));
  if (auto interpolation = at.Find("interpolation")) {
    std::string mode = interpolation->String();
    if (mode != "linear" && mode != "step") interpolation->Fail("expected \"linear\" or \"step\"");
    channel.stepped = mode == "step";
  }
  auto keys = at.At("keys").Items();
  // Without keys, sampling would fall back to a zero vector or no rotation instead of reporting
  // the mistake.
  if (keys.empty()) at.At("keys").Fail("a channel needs at least one key");
  for (const JsonCursor& key : keys) ReadKey(key, channel);
  return channel;
}

AnimationClip ReadClip(const JsonCursor& at) {
  at.ExpectKeys({"name", "duration", "channels"});
  std::string name = at.At("name").String();
  float duration = 0;
  if (auto d = at.Find("duration")) {
    duration = d->Number();
    if (duration < 0) d->Fail("a duration cannot be negative");
  }
  std::vector<AnimationChannel> channels;
  for (const JsonCursor& channel : at.At("channels").Items()) channels.push_back(ReadChannel(channel));
  // A duration shorter than the keys is raised by the constructor: 0.2 with a last key at 0.5
  // gives 0.5, and leaving it out gives the last key's time.
  return AnimationClip(std::move(name), std::move(channels), duration);
}

}  // namespace

std::shared_ptr<AnimationClipSet> JsonClipReader::ReadClips(const JsonCursor& clips) {
  auto set = std::make_shared<AnimationClipSet>();
  for (const JsonCursor& clip : clips.Items()) {
    std::string name = clip.At("name").String();
    // Looks only at clips already added, so the later of two equal names is the one reported.
    if (set->Find(name)) clip.At("name").Fail("a second clip named \"" + name + "\"");
    set->Add(ReadClip(clip));
  }
  return set;
}

std::shared_ptr<AnimationClipSet> JsonClipReader::ReadFile(const AssetFile& file, std::string& error) {
  auto document = json_value::ParseFile<nlohmann::json>(file, error);
  if (!document) return nullptr;
  try {
    JsonCursor root(*document, "");
    root.ExpectKeys({"clips"});
    return ReadClips(root.At("clips"));
  } catch (const JsonError& e) {
    error = file.file + ": " + e.what();
    return nullptr;
  }
}

}  // namespace engine
