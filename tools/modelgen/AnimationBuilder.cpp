/*
 * Parses each clip into curves, functions from seconds to values relative to rest, and only then
 * samples them into absolute node values. Two passes are needed because the set of animated part
 * channels is known only once the last clip has been read. Within a clip, tracks are read in list
 * order, and a copied track finds only curves stored before it. The curve functions capture their
 * data by value, so they stay usable after the parsing calls return.
 */
#include "AnimationBuilder.h"

#include "Transform.h"

#include <cmath>
#include <numbers>
#include <set>

namespace modelgen {
namespace {

using Json = nlohmann::ordered_json;

// Explicit channels and copied ones both go through this table, so a channel missing here would be
// skipped in both.
const std::pair<const char*, Channel> kChannels[] = {
    {"translate", Channel::Translation}, {"rotate", Channel::Rotation}, {"scale", Channel::Scale}};

// The relative value that leaves a part at rest: scale multiplies, so its neutral value is one.
glm::vec3 Identity(Channel kind) { return kind == Channel::Scale ? glm::vec3(1.0f) : glm::vec3(0.0f); }

// Mirroring a motion across the plane normal to an axis negates that axis for offsets, and the
// two other axes for rotations (a rotation is a pseudo-vector).
glm::vec3 Mirror(glm::vec3 v, Channel kind, int axis) {
  if (kind == Channel::Scale) return v;
  if (kind == Channel::Translation) {
    v[axis] = -v[axis];
    return v;
  }
  // Mirrored across x, a rotation of (10, 20, 30) becomes (10, -20, -30).
  for (int a = 0; a < 3; ++a)
    if (a != axis) v[a] = -v[a];
  return v;
}

// Cubic easing with zero slope at both ends: 0.25 maps to 0.15625, and 0.5 stays 0.5.
float Smooth(float x) { return x * x * (3.0f - 2.0f * x); }

}  // namespace

std::vector<AnimationClip> AnimationBuilder::Build(const Json& animations) {
  std::vector<std::pair<std::string, ClipCurves>> clips;
  // Being sorted, the set gives the tracks of each clip the same order: by node, then by channel.
  std::set<std::pair<int, Channel>> animated;
  for (const auto& [name, body] : animations.items()) {
    const RecipeFields clip(body, "animations." + name, body.value("_from", std::string()));
    clips.emplace_back(name, ReadClip(clip));
    for (const auto& [key, curve] : clips.back().second.curves) animated.insert(key);
  }
  std::vector<AnimationClip> out;
  for (const auto& [name, curves] : clips) {
    AnimationClip clip;
    clip.name = name;
    const Json& body = animations[name];
    clip.extras = {{"loop", curves.isLoop}, {"duration", curves.duration}};
    // ReadClip has already checked the events, so they are copied unchanged.
    if (body.contains("events")) clip.extras["events"] = body["events"];
    for (const auto& key : animated) {
      auto found = curves.curves.find(key);
      clip.tracks.push_back(found == curves.curves.end()
                                ? RestTrack(key.first, key.second)
                                : Sample(key.first, key.second, found->second, curves));
    }
    out.push_back(std::move(clip));
  }
  return out;
}

// Duration, loop flag and rate are set before the tracks are read, since keys are range-checked
// against the duration and looping curves are tested as soon as they are built.
AnimationBuilder::ClipCurves AnimationBuilder::ReadClip(const RecipeFields& clip) const {
  clip.AllowOnly({"duration", "loop", "fps", "events", "tracks"});
  ClipCurves curves;
  curves.duration = clip.PositiveNumber("duration", 1.0f);
  curves.isLoop = clip.Flag("loop", false);
  curves.fps = clip.Integer("fps", 12, 1, 60);
  if (clip.Has("events")) CheckEvents(clip, curves.duration);
  const Json& tracks = clip.List("tracks");
  for (std::size_t i = 0; i < tracks.size(); ++i) ReadTrack(clip.Element("tracks", i), curves);
  return curves;
}

void AnimationBuilder::CheckEvents(const RecipeFields& clip, float duration) const {
  const RecipeFields events = clip.Object("events");
  for (const auto& [name, time] : clip.Raw("events").items()) {
    // The type test comes first because get<float> on a string would throw a library error that
    // lacks the recipe path. The small slack accepts an event at the very end that rounding pushed
    // past the duration.
    if (!time.is_number() || time.get<float>() < 0.0f || time.get<float>() > duration + 1e-4f)
      events.Fail(events.path() + "." + name, "an event time must be a number of seconds within the clip (0 .. " +
                                                  std::to_string(duration) + "), got " + time.dump());
  }
}

void AnimationBuilder::ReadTrack(const RecipeFields& track, ClipCurves& curves) const {
  track.AllowOnly({"part", "translate", "rotate", "scale", "like", "mirror", "shift"});
  const std::string part = track.String("part", "");
  const int node = lookup_(part);
  if (node < 0) track.Fail(track.path() + ".part", "no part named \"" + part + "\" in this model");
  if (node == 0) track.Fail(track.path() + ".part", "the root cannot be animated; animate a part under it");
  // emplace does not overwrite, so a false result reveals a second curve for the same part and
  // channel, even when the two come from separate track entries.
  auto add = [&](Channel kind, ChannelCurve curve) {
    if (!curves.curves.emplace(std::pair{node, kind}, std::move(curve)).second)
      track.Fail(track.path(), "part \"" + part + "\" is animated twice on the same channel in this clip");
  };
  if (track.Has("like")) {
    const std::string source = track.String("like", "");
    const int from = lookup_(source);
    if (from < 0) track.Fail(track.path() + ".like", "no part named \"" + source + "\"");
    const std::string mirror = track.String("mirror", "");
    // -1 covers both an absent mirror and an unknown letter; the next check separates them.
    const int axis = mirror == "x" ? 0 : mirror == "y" ? 1 : mirror == "z" ? 2 : -1;
    if (!mirror.empty() && axis < 0) track.Fail(track.path() + ".mirror", "expected \"x\", \"y\" or \"z\"");
    // The recipe gives a fraction of the clip: 0.25 in a 2 s clip reads the source 0.5 s ahead.
    const float shift = track.Number("shift", 0.0f) * curves.duration;
    const float duration = curves.duration;
    bool hasAny = false;
    for (const auto& [key, kind] : kChannels) {
      auto found = curves.curves.find({from, kind});
      if (found == curves.curves.end()) continue;
      hasAny = true;
      // Copied because the new lambda is kept beyond this call. If the source was itself a copy,
      // its own shift and mirror are already inside this function, so they add up.
      auto sample = found->second.sample;
      // No loop check is made here: at time 0 and at the duration the curve reads the same wrapped
      // source time.
      add(kind, {[=](float t) {
            float shifted = std::fmod(t + shift, duration);
            // fmod keeps the sign of its argument, so a negative shift needs one duration added: t
            // = 0.1 with a shift of -0.5 s in a 2 s clip reads 1.6.
            if (shifted < 0.0f) shifted += duration;
            glm::vec3 v = sample(shifted);
            return axis >= 0 ? Mirror(v, kind, axis) : v;
          }});
    }
    if (!hasAny)
      track.Fail(track.path() + ".like", "part \"" + source + "\" has no earlier track in this clip to copy");
    return;
  }
  for (const auto& [key, kind] : kChannels)
    if (track.Has(key)) add(kind, ReadChannel(track.Object(key), kind, curves));
}

AnimationBuilder::ChannelCurve AnimationBuilder::ReadChannel(const RecipeFields& channel, Channel kind,
                                                             const ClipCurves& curves) const {
  channel.AllowOnly({"keys", "ease", "wave", "waves"});
  // Adding the flags counts the forms given, so one test refuses both none and several.
  const int forms = channel.Has("keys") + channel.Has("wave") + channel.Has("waves");
  if (forms != 1) channel.Fail(channel.path(), "give exactly one of \"keys\", \"wave\" or \"waves\"");
  ChannelCurve curve = channel.Has("keys") ? ReadKeys(channel, kind, curves) : ReadWaves(channel, kind, curves);
  // Checked while the channel's path is at hand for the message; the finished curve holds no path.
  if (curves.isLoop) CheckLoop(channel, kind, curve, curves);
  return curve;
}

// The resulting curve holds the first value before the first key and the last value after the last
// key, so the keys need not cover the whole clip.
AnimationBuilder::ChannelCurve AnimationBuilder::ReadKeys(const RecipeFields& channel, Channel /*kind*/,
                                                          const ClipCurves& curves) const {
  const Json& list = channel.List("keys");
  std::vector<std::pair<float, glm::vec3>> keys;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = channel.path() + ".keys[" + std::to_string(i) + "]";
    const Json& key = list[i];
    if (!key.is_array() || key.size() != 2 || !key[0].is_number())
      channel.Fail(where, "expected [time, [x, y, z]], got " + key.dump());
    const float time = key[0].get<float>();
    if (time < 0.0f || time > curves.duration + 1e-4f)
      channel.Fail(where, "time " + key[0].dump() + " lies outside the clip (0 .. " +
                              std::to_string(curves.duration) + " s)");
    // Strictly increasing times keep t1 - t0 above zero in the curve below.
    if (!keys.empty() && time <= keys.back().first)
      channel.Fail(where, "key times must increase");
    keys.emplace_back(time, channel.ParseVec3(key[1], where));
  }
  // The curve reads front() and back(), which need one key; a single key gives a constant.
  if (keys.empty()) channel.Fail(channel.path() + ".keys", "needs at least one key");
  const std::string ease = channel.String("ease", "linear");
  if (ease != "linear" && ease != "smooth")
    channel.Fail(channel.path() + ".ease", "expected \"linear\" or \"smooth\", got \"" + ease + "\"");
  const bool isSmooth = ease == "smooth";
  return {[keys, isSmooth](float t) {
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      const auto& [t0, v0] = keys[i];
      const auto& [t1, v1] = keys[i + 1];
      if (t <= t1) {
        // With values 0 at 0 s and 8 at 2 s, t = 0.5 gives x = 0.25, so the result is 2 when
        // linear and 1.25 when smooth.
        float x = (t - t0) / (t1 - t0);
        return glm::mix(v0, v1, isSmooth ? Smooth(x) : x);
      }
    }
    return keys.back().second;
  }};
}

// Adds the waves on top of the channel's neutral value. For scale, an amplitude of 0.1 with no
// base therefore swings between 0.9 and 1.1, whereas keys give the factor itself.
AnimationBuilder::ChannelCurve AnimationBuilder::ReadWaves(const RecipeFields& channel, Channel kind,
                                                           const ClipCurves& curves) const {
  struct Wave {
    glm::vec3 amplitude, base;
    float cycles, phase;
  };
  std::vector<Wave> waves;
  auto read = [&](const RecipeFields& w) {
    w.AllowOnly({"amplitude", "base", "cycles", "phase"});
    // A whole number of cycles makes the sine end where it starts, whatever its phase, so waves
    // can pass the loop check.
    const float cycles = static_cast<float>(w.Integer("cycles", 1, 1, 64));
    waves.push_back({w.Vec3("amplitude", glm::vec3(0.0f)), w.Vec3("base", glm::vec3(0.0f)), cycles,
                     w.Number("phase", 0.0f)});
  };
  if (channel.Has("wave")) {
    read(channel.Object("wave"));
  } else {
    const Json& list = channel.List("waves");
    for (std::size_t i = 0; i < list.size(); ++i) read(channel.Element("waves", i));
  }
  const glm::vec3 identity = Identity(kind);
  const float duration = curves.duration;
  return {[waves, identity, duration](float t) {
    glm::vec3 v = identity;
    // The phase counts turns, not radians: 0.25 starts the sine at its peak.
    for (const Wave& w : waves)
      v += w.base + w.amplitude * std::sin(2.0f * std::numbers::pi_v<float> * (w.cycles * t / duration + w.phase));
    return v;
  }};
}

// Compares only the values at the two ends, so a sudden change of speed across the seam is
// accepted.
void AnimationBuilder::CheckLoop(const RecipeFields& where, Channel kind, const ChannelCurve& curve,
                                 const ClipCurves& curves) const {
  // For rotations the absolute dot product is needed because 0 and 360 degrees about one axis give
  // quaternions of opposite sign.
  const glm::vec3 start = curve.sample(0.0f), end = curve.sample(curves.duration);
  // Rotations are compared as rotations: a full turn ends where it began.
  const bool isSame = kind == Channel::Rotation
                          ? std::abs(glm::dot(EulerDegrees(start), EulerDegrees(end))) > 1.0f - 1e-6f
                          : glm::length(start - end) <= 1e-3f;
  if (!isSame)
    where.Fail(where.path(), "a looping clip must end where it starts (starts at [" +
                                 std::to_string(start.x) + ", " + std::to_string(start.y) + ", " +
                                 std::to_string(start.z) + "], ends at [" + std::to_string(end.x) +
                                 ", " + std::to_string(end.y) + ", " + std::to_string(end.z) + "])");
}

AnimationTrack AnimationBuilder::Sample(int node, Channel kind, const ChannelCurve& curve,
                                        const ClipCurves& curves) const {
  AnimationTrack track{node, kind, {}, {}};
  // Rounding up keeps the spacing within one frame: 0.7 s at 12 fps gives 9 intervals and 10
  // samples. The minimum of one interval keeps both ends.
  const int frames = std::max(1, static_cast<int>(std::ceil(curves.duration * static_cast<float>(curves.fps))));
  for (int f = 0; f <= frames; ++f) {
    // Time is spread evenly over the duration, so the last sample lands on the clip's end. A key
    // that falls between two samples is only approximated.
    const float t = curves.duration * static_cast<float>(f) / static_cast<float>(frames);
    track.times.push_back(t);
    track.values.push_back(Absolute(node, kind, curve.sample(t)));
  }
  // Quaternions q and -q are the same rotation; keep neighbours in one hemisphere so the
  // interpolation between them takes the short way.
  if (kind == Channel::Rotation)
    for (std::size_t i = 1; i < track.values.size(); ++i)
      if (glm::dot(track.values[i], track.values[i - 1]) < 0.0f) track.values[i] = -track.values[i];
  return track;
}

// A single key is enough, because glTF clamps times outside a track to its nearest key.
AnimationTrack AnimationBuilder::RestTrack(int node, Channel kind) const {
  return {node, kind, {0.0f}, {Absolute(node, kind, Identity(kind))}};
}

// glTF tracks replace a node's transform instead of adding to it, so the rest pose has to be
// folded into each value.
glm::vec4 AnimationBuilder::Absolute(int node, Channel kind, glm::vec3 relative) const {
  // ReadTrack refuses unknown names and the root, so the index is at least 1. The lookup must
  // number parts as nodes_ does.
  const Pose& rest = nodes_[static_cast<std::size_t>(node)].pose;
  switch (kind) {
    case Channel::Translation: return glm::vec4(rest.translation + relative, 0.0f);
    case Channel::Scale: return glm::vec4(rest.scale * relative, 0.0f);
    case Channel::Rotation: {
      // With the rest rotation on the left, the relative turn happens about the part's own rested
      // axes; the reverse order would turn it about its parent's axes.
      const glm::quat q = glm::normalize(rest.rotation * EulerDegrees(relative));
      // glTF orders a quaternion x, y, z, w.
      return {q.x, q.y, q.z, q.w};
    }
  }
  return {};
}

}  // namespace modelgen
