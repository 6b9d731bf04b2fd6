/*
 * Checks animation clips from sampling up to a running Animator. The first tests build channels in
 * memory and sample them directly; the next read clips from JSON text and compare values or error
 * messages. The fixture-based ones write glTF models into the temporary asset folder, read them
 * with GltfClipReader, and finally let animators load them by resource path and step frames.
 * Expected poses follow from simple key values, so most can be worked out as time multiplied by
 * distance.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "AnimationTestFixture.h"
#include "engine/EngineComponents.h"
#include "GltfModelFile.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/GltfClipReader.h"
#include "engine/anim/JsonClipReader.h"

namespace engine::testing {
namespace {

// Builds a position channel for the part Body. Times and values are parallel lists, one value for
// each key, and the times are expected to ascend.
AnimationChannel Positions(std::vector<float> times, std::vector<glm::vec3> values, bool stepped = false) {
  AnimationChannel c;
  c.part = "Body";
  c.property = AnimatedProperty::Position;
  c.times = std::move(times);
  c.vectors = std::move(values);
  c.stepped = stepped;
  return c;
}

// Where the rotation turns the forward axis, in degrees about Y.
float YawOf(const glm::quat& q) {
  glm::vec3 forward = q * glm::vec3(0, 0, 1);
  // With x first and z second, the angle is 0 along +Z and 90 along +X, and it stays within -180
  // to 180.
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// Samples the same three keys linearly and stepped. At 1.5 the linear channel is halfway from
// (1,0,0) to (1,2,0), giving (1,1,0), while the stepped one still holds (1,0,0). At exactly 1 the
// stepped channel has already taken the new key. The times -1 and 5 lie outside the keys and get
// the first and last value.
TEST(AnimationClip, VectorsInterpolateBetweenKeysAndHoldOutsideThem) {
  AnimationChannel linear = Positions({0, 1, 2}, {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
  AnimationChannel stepped = Positions({0, 1, 2}, {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}, true);
  struct Row {
    float time;
    glm::vec3 linear;
    glm::vec3 stepped;
  };
  for (Row row : {Row{-1, {0, 0, 0}, {0, 0, 0}}, Row{0.5f, {0.5f, 0, 0}, {0, 0, 0}}, Row{1, {1, 0, 0}, {1, 0, 0}},
                  Row{1.5f, {1, 1, 0}, {1, 0, 0}}, Row{2, {1, 2, 0}, {1, 2, 0}}, Row{5, {1, 2, 0}, {1, 2, 0}}}) {
    glm::vec3 l = AnimationClip::SampleVector(linear, row.time);
    glm::vec3 s = AnimationClip::SampleVector(stepped, row.time);
    EXPECT_NEAR(glm::distance(l, row.linear), 0, 1e-5) << "linear at " << row.time;
    EXPECT_NEAR(glm::distance(s, row.stepped), 0, 1e-5) << "stepped at " << row.time;
  }
  // A single key has no neighbour to mix with, so a time far past it must still return its value.
  EXPECT_EQ(AnimationClip::SampleVector(Positions({0.3f}, {{4, 5, 6}}), 9), glm::vec3(4, 5, 6)) << "one key holds";
}

TEST(AnimationClip, RotationsTurnTheShorterWayAtAnEvenPace) {
  AnimationChannel turn;
  turn.property = AnimatedProperty::Rotation;
  turn.times = {0, 1};
  // The same 170° yaw written as its negative quaternion: a plain mix would swing the long way.
  turn.rotations = {glm::quat(1, 0, 0, 0), -glm::angleAxis(glm::radians(170.0f), glm::vec3(0, 1, 0))};
  struct Row {
    float time;
    float yaw;
  };
  // An even pace means yaw = 170 * time, so 0.25 gives 42.5. Mixing the components in a straight
  // line and normalizing would give only about 36 there, so the quarter point tells the two
  // methods apart; at the halfway point both give 85.
  for (Row row : {Row{0.25f, 42.5f}, Row{0.5f, 85.0f}, Row{1, 170.0f}})
    EXPECT_NEAR(YawOf(AnimationClip::SampleRotation(turn, row.time)), row.yaw, 1e-2) << row.time;
}

// The duration is the larger of the given length and the latest key over all channels. The keys
// end at 0.8 and 1.2, so no length gives 1.2, a length of 2 gives 2, and 0.5 is raised to 1.2 so
// that no key is cut off.
TEST(AnimationClip, LastsAtLeastUntilItsLastKey) {
  std::vector<AnimationChannel> channels{Positions({0, 0.8f}, {{0, 0, 0}, {1, 1, 1}}), Positions({0, 1.2f}, {{0, 0, 0}, {1, 1, 1}})};
  EXPECT_FLOAT_EQ(AnimationClip("a", channels).duration(), 1.2f);
  EXPECT_FLOAT_EQ(AnimationClip("a", channels, 2.0f).duration(), 2.0f);
  EXPECT_FLOAT_EQ(AnimationClip("a", channels, 0.5f).duration(), 1.2f);
}

// Returns null and sets error when the reader refuses the clips. The name "clips" given to the
// cursor is the root of the paths in its messages, such as clips[0].name. Only JsonCursor errors
// are caught; text that is not JSON at all throws on and fails the test.
std::shared_ptr<AnimationClipSet> ReadJsonClips(const std::string& text, std::string& error) {
  try {
    nlohmann::json document = nlohmann::json::parse(text);
    return JsonClipReader::ReadClips(JsonCursor(document, "clips"));
  } catch (const JsonCursor::Error& e) {
    error = e.what();
    return nullptr;
  }
}

// Four numbers are a quaternion with w last, so (0, 0.7071068, 0, 0.7071068) is a 90 degree yaw
// and its halfway sample is 45. One channel here mixes an Euler key with a quaternion key, which
// shows that the form is chosen for each key and not for the channel. The written duration of 2
// outlasts the last key at 1.
TEST(JsonClipReader, ReadsEulerAnglesQuaternionsAndStepKeys) {
  std::string error;
  auto clips = ReadJsonClips(R"([{"name": "open", "duration": 2, "channels": [
      {"part": "Lid", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]},
                                                       {"time": 1, "value": [0, 0.7071068, 0, 0.7071068]}]},
      {"property": "scale", "interpolation": "step",
       "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 2]}]},
      {"part": "Lid", "property": "position", "keys": [{"time": 0.5, "value": [0, 3, 0]}]}]},
    {"name": "shut", "channels": [{"part": "Lid", "property": "rotation",
      "keys": [{"time": 0, "value": [0, 90, 0]}]}]}])", error);
  ASSERT_NE(clips, nullptr) << error;
  auto open = clips->Find("open");
  ASSERT_NE(open, nullptr);
  EXPECT_FLOAT_EQ(open->duration(), 2.0f);
  const auto& channels = open->channels();
  ASSERT_EQ(channels.size(), 3u);
  EXPECT_NEAR(YawOf(AnimationClip::SampleRotation(channels[0], 0.5f)), 45.0f, 1e-2);
  EXPECT_EQ(channels[1].part, "") << "no part: the animator's own object";
  EXPECT_EQ(AnimationClip::SampleVector(channels[1], 0.9f), glm::vec3(1));
  EXPECT_NEAR(YawOf(AnimationClip::SampleRotation(clips->Find("shut")->channels()[0], 0)), 90.0f, 1e-2)
      << "three numbers are Euler degrees";
}

// Each row breaks one rule and names the place where the message must point. Keeping the path in
// the expected text matters, since an author finds the faulty key by it.
TEST(JsonClipReader, SaysWhereAFileIsWrong) {
  struct Row {
    const char* clips;
    const char* expected;
  };
  const Row rows[] = {
      {R"([{"channels": []}])", "clips[0]: missing \"name\""},
      {R"([{"name": "a", "channels": [{"property": "size", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}])",
       "clips[0].channels[0].property: expected \"position\", \"rotation\" or \"scale\""},
      {R"([{"name": "a", "channels": [{"property": "scale", "keys": [{"time": 1, "value": [1, 1, 1]},
                                                                    {"time": 0.5, "value": [1, 1, 1]}]}]}])",
       "clips[0].channels[0].keys[1].time: key times must ascend"},
      {R"([{"name": "a", "channels": [{"property": "rotation", "keys": [{"time": 0, "value": [1, 1]}]}]}])",
       "keys[0].value: expected an array of 3 or 4 numbers"},
      {R"([{"name": "a", "channels": [{"property": "scale", "curve": "ease", "keys": []}]}])",
       "clips[0].channels[0]: unknown key \"curve\""},
      {R"([{"name": "a", "channels": [{"property": "scale", "keys": []}]}])", "a channel needs at least one key"},
      {R"([{"name": "a", "channels": []}, {"name": "a", "channels": []}])", "clips[1].name: a second clip named \"a\""},
      {R"([{"name": "a", "channels": [{"property": "scale", "interpolation": "cubic",
            "keys": [{"time": 0, "value": [1, 1, 1]}]}]}])", "expected \"linear\" or \"step\""},
  };
  for (const Row& row : rows) {
    std::string error;
    EXPECT_EQ(ReadJsonClips(row.clips, error), nullptr) << row.clips;
    // A substring is enough, so a row may leave out the start of the path or the rest of the
    // message.
    EXPECT_NE(error.find(row.expected), std::string::npos) << "got: " << error;
  }
}

class GltfClipReaderTest : public AnimationTest {
 protected:
  // A walk that lifts the body and turns the arm, and a hit that snaps the body's scale.
  void WriteFighter(const std::filesystem::path& file, float lift = 1.0f) {
    // Rotation values are in x, y, z, w order, so the arm ends at a 90 degree yaw in the file. The
    // body rises from 0 to lift within one second, which lets callers read its height as time
    // multiplied by lift.
    GltfModelFile model;
    int body = model.AddNode("Body");
    int arm = model.AddNode("Arm");
    model.AddChannel("walk", body, "translation", {0, 1}, {0, 0, 0, 0, lift, 0});
    model.AddChannel("walk", arm, "rotation", {0, 1}, {0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f});
    model.AddChannel("hit", body, "scale", {0, 0.5f}, {1, 1, 1, 2, 2, 2}, "STEP");
    // Cubic keys: in-tangent, value, out-tangent per key; played linearly through the values.
    model.AddChannel("hit", arm, "translation", {0, 1}, {9, 9, 9, 0, 0, 0, 9, 9, 9, 9, 9, 9, 4, 0, 0, 9, 9, 9},
                     "CUBICSPLINE");
    model.Write(file);
  }
};

// Runs the same checks on the binary and the text form, so both must give the same clips. The
// expected names are in alphabetical order, although WriteFighter adds walk first.
TEST_F(GltfClipReaderTest, ReadsTheAnimationsOfBinaryAndTextModels) {
  for (const char* name : {"fighter.glb", "fighter.gltf"}) {
    WriteFighter(assets / name);
    std::string error;
    auto clips = GltfClipReader::Read(Asset(name), *engine.Get<Resources>().locator(), error);
    ASSERT_NE(clips, nullptr) << name << ": " << error;
    EXPECT_EQ(clips->names(), (std::vector<std::string>{"hit", "walk"}));
    auto walk = clips->Find("walk");
    ASSERT_EQ(walk->channels().size(), 2u);
    EXPECT_FLOAT_EQ(walk->duration(), 1.0f);
    EXPECT_EQ(walk->channels()[0].part, "Body");
    EXPECT_NEAR(AnimationClip::SampleVector(walk->channels()[0], 0.25f).y, 0.25f, 1e-5);
    // The file is right-handed, the engine left-handed: turns about Y and moves along X come in
    // mirrored.
    EXPECT_NEAR(YawOf(AnimationClip::SampleRotation(walk->channels()[1], 0.5f)), -45.0f, 1e-2);
    // The step key at 0.5 is not reached at 0.4, so the scale is still 1. The arm's cubic values
    // run from x = 0 to x = 4, so halfway is 2, mirrored to -2; the tangents are all 9, so taking
    // one for a value would show at once.
    auto hit = clips->Find("hit");
    EXPECT_EQ(AnimationClip::SampleVector(hit->channels()[0], 0.4f), glm::vec3(1)) << "step keys hold";
    EXPECT_NEAR(AnimationClip::SampleVector(hit->channels()[1], 0.5f).x, -2.0f, 1e-5) << "cubic keys by value";
  }
}

// The text starts with the four letters that mark a binary glTF file, so a look at that mark alone
// would not refuse it.
TEST_F(GltfClipReaderTest, AFileThatIsNotAModelIsAnError) {
  std::ofstream(assets / "broken.glb") << "glTF but not really";
  std::string error;
  EXPECT_EQ(GltfClipReader::Read(Asset("broken.glb"), *engine.Get<Resources>().locator(), error), nullptr);
  EXPECT_FALSE(error.empty());
}

// The output accessor claims 2^62 keys of 12 bytes each. That product is 3 * 2^64, which wraps to
// 0 in 64 bits, so a size check that simply multiplies would find that the keys fit in the 8
// bytes. The reader has to refuse them before it reads any.
TEST_F(GltfClipReaderTest, KeysThatReachPastTheirBufferAreAnError) {
  // Two floats of data, but accessors that claim far more of it.
  std::ofstream(assets / "damaged.gltf") << R"({
    "asset": {"version": "2.0"},
    "buffers": [{"byteLength": 8, "uri": "data:application/octet-stream;base64,AAAAAAAAgD8="}],
    "bufferViews": [{"buffer": 0, "byteLength": 8}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "componentType": 5126, "count": 4611686018427387904, "type": "VEC3"}],
    "nodes": [{"name": "Body"}],
    "animations": [{"name": "walk", "samplers": [{"input": 0, "output": 1}],
                    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]
  })";
  std::string error;
  EXPECT_EQ(GltfClipReader::Read(Asset("damaged.gltf"), *engine.Get<Resources>().locator(), error), nullptr);
  EXPECT_NE(error.find("malformed keys"), std::string::npos) << error;
}

TEST_F(GltfClipReaderTest, AnimatorsLoadTheirControllerAndTheModelsClipsByResourcePath) {
  WriteFighter(assets / "Models/Fighter.glb");
  WriteFighter(assets / "Models/Giant.glb", 3.0f);
  std::filesystem::create_directories(assets / "Animators");
  std::ofstream(assets / "Animators/fighter.json") << R"({
    "clips": "Models/Fighter",
    "states": [{"name": "walk", "clip": "walk", "loop": true}]
  })";
  struct Row {
    const char* clips;  // the animator's own source, over the controller's
    float lift;
  };
  // An empty path on the animator leaves the controller's own "clips" in force, so Fighter's lift
  // of 1 applies. A path set on the animator wins, and Giant's lift of 3 shows which model was
  // read.
  for (Row row : {Row{"", 1.0f}, Row{"Models/Giant", 3.0f}}) {
    auto tree = GameObject::New("fighter");
    tree->AttachChild(GameObject::New("Body"), false);
    tree->AttachChild(GameObject::New("Arm"), false);
    auto* animator = tree->AddComponent<Animator>();
    // The paths are set as plain field values before the scene adopts the tree, so the animator
    // has to load both from the paths alone. They carry no file extension.
    FieldWriter::Apply(*animator, {{"controller", std::string("Animators/fighter")}, {"clips", std::string(row.clips)}});
    GameObject* fighter = engine.scenes().activeScene().Adopt(std::move(tree));
    // 15 frames of 0.02 s make 0.3 s of a one-second walk, hence a height of 0.3 * lift.
    Frames(15, 0.02);
    EXPECT_NEAR(fighter->FindChild("Body")->transform().localPosition.y, 0.3f * row.lift, 1e-4) << row.clips;
  }
  EXPECT_TRUE(logged.empty()) << logged;
}

// The original walks for 10 + 7 frames, or 0.34 s, and the copy only for the last 7, or 0.14 s.
// Different heights prove that each animator moves its own Body and keeps its own time.
TEST_F(GltfClipReaderTest, ACopyAnimatesItsOwnParts) {
  WriteFighter(assets / "Models/Fighter.glb");
  std::filesystem::create_directories(assets / "Animators");
  std::ofstream(assets / "Animators/fighter.json") << R"({"states": [{"name": "walk", "clip": "walk", "loop": true}]})";
  RegisterEngineComponents();
  GameObject* original = Model("enemy");
  auto* animator = original->AddComponent<Animator>();
  animator->SetControllerPath("Animators/fighter");
  animator->SetClipsPath("Models/Fighter");
  Frames(10, 0.02);
  GameObject* copy = GameObject::Instantiate(*original);
  Frames(7, 0.02);
  EXPECT_NEAR(Part(original, "Body").localPosition.y, 0.34f, 1e-4);
  EXPECT_NEAR(Part(copy, "Body").localPosition.y, 0.14f, 1e-4) << "the copy starts its own walk";
  EXPECT_TRUE(logged.empty()) << logged;
}

}  // namespace
}  // namespace engine::testing
