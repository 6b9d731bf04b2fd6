// Recording and replaying input: the file format, and a recording played back on the fixed clock
// reaching the game on the very frames, at the very pixels, it was recorded on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/engine/save/TempFolder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecord.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

namespace engine::testing {
namespace {

using Kind = InputRecord::Kind;

TEST(InputRecordFile, WritesAndReadsBackEveryKindOfEvent) {
  const std::vector<InputRecord> records{
      {0.0166666666666667, Kind::Down, 2, 100.5f, 980, "", true},
      {0.05, Kind::Move, 2, 130, 960, "", true},
      {0.1, Kind::Up, 2, 130, 960, "", true},
      {0.1, Kind::Key, 0, 0, 0, "w", true},
      {0.2, Kind::Down, 3, 40, 40, "", true},
      {0.3, Kind::Cancel, 3, 40, 40, "", true},
      {0.4, Kind::Key, 0, 0, 0, "w", false},
      {1.5, Kind::Down, -1, 0, 0, "", true},
  };
  std::string error;
  auto read = ReadInputRecords(WriteInputRecords(records), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, records);
}

// The key at t = 2 is written first and must come out last, while down and up, both at t = 1, keep
// the order of the text. A sort that swapped equal times would lift the finger before it lands.
TEST(InputRecordFile, OrdersByTimeKeepingTheOrderOfEventsOfOneFrameAndReadsAKeyWithoutDownAsAPress) {
  std::string error;
  auto read = ReadInputRecords(R"([{"t": 2, "kind": "key", "key": "space"},
                                   {"t": 1, "kind": "down", "finger": 0, "x": 5, "y": 6},
                                   {"t": 1, "kind": "up", "finger": 0, "x": 5, "y": 6}])",
                               error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), 3u);
  EXPECT_EQ((*read)[0].kind, Kind::Down);
  EXPECT_EQ((*read)[1].kind, Kind::Up);
  EXPECT_EQ((*read)[2].key, "space");
  EXPECT_TRUE((*read)[2].down);
}

TEST(InputRecordFile, RefusesWhatIsNoRecordingAndSaysWhichEvent) {
  // Pairs a faulty text with a fragment its error message must contain. In the list of two events
  // the first is sound, so the message has to count from zero and name event 1 as the one that
  // lacks its key.
  const std::pair<const char*, const char*> cases[] = {
      {"", "array"},
      {"{\"t\": 1}", "array"},
      {"[1]", "event 0"},
      {R"([{"kind": "down", "finger": 0, "x": 1, "y": 1}])", "\"t\""},
      {R"([{"t": -1, "kind": "down", "finger": 0, "x": 1, "y": 1}])", "\"t\""},
      {R"([{"t": 0, "kind": "tap", "finger": 0, "x": 1, "y": 1}])", "kind"},
      {R"([{"t": 0, "kind": "down", "x": 1, "y": 1}])", "finger"},
      {R"([{"t": 0, "kind": "down", "finger": 0.5, "x": 1, "y": 1}])", "finger"},
      {R"([{"t": 0, "kind": "move", "finger": 0, "x": "1", "y": 1}])", "\"x\""},
      {R"([{"t": 0, "kind": "up", "finger": 0, "x": 1, "y": 1}, {"t": 0, "kind": "key"}])", "event 1"},
      {R"([{"t": 0, "kind": "key", "key": "a", "down": 1}])", "\"down\""},
  };
  for (auto [text, mention] : cases) {
    std::string error;
    EXPECT_FALSE(ReadInputRecords(text, error)) << text;
    EXPECT_NE(error.find(mention), std::string::npos) << text << " → " << error;
  }
}

// Remembers what reaches the pointer listener, with the frame it arrived in.
struct SeenPointer {
  // Read from Time::frameCount() at delivery, so two equal logs mean equal frames and not just the
  // same order of events.
  long frame;
  PointerPhase phase;
  int finger;
  glm::vec2 position;
  // Member by member and without tolerance: a position off by a fraction of a pixel makes two runs
  // differ.
  bool operator==(const SeenPointer&) const = default;
};

class ListenerLog : public PointerListener {
 public:
  std::vector<SeenPointer> seen;
  void OnPointerInput(const PointerInput& input) override {
    seen.push_back({Time::frameCount(), input.phase, input.pointerId, input.position});
  }
};

// An engine on the fixed clock with its pointer events logged, as one run of the game.
struct LoggedRun {
  Engine engine;
  Input& input = engine.Get<Input>();
  ListenerLog log;
  LoggedRun() {
    engine.Get<Screen>().SetSize(1920, 1080);
    input.SetPointerListener(&log);
  }
  // Runs before the members are destroyed, and log goes before engine because members die in
  // reverse order. Unhooking here keeps the engine from holding a pointer to a dead listener while
  // it shuts down. The recorder and replayer belong to the test, so they are only detached.
  ~LoggedRun() {
    input.SetPointerListener(nullptr);
    input.SetRecorder(nullptr);
    input.SetReplayer(nullptr);
  }
  void Frames(int n) { engine.RunFrames(n, 1.0 / 60.0); }
};

// The live run lasts 3 + 1 + 7 + 2 = 13 frames: the finger lands on the fourth, moves on the fifth
// as W goes down, and both are let go on the twelfth. That gives three pointer events for the
// listener but five records, as the two key events are recorded too.
TEST(InputReplay, ARecordedRunPlaysBackOnTheSameFramesAtTheSamePixels) {
  InputRecorder recorder;
  std::vector<SeenPointer> live;
  {
    LoggedRun run;
    run.input.SetRecorder(&recorder);
    run.Frames(3);
    run.input.QueuePointer({PointerPhase::Down, 4, {200, 100}, nullptr});
    run.Frames(1);
    run.input.QueuePointer({PointerPhase::Move, 4, {260, 130}, nullptr});
    run.input.QueueKey("W", true);
    run.Frames(7);
    run.input.QueuePointer({PointerPhase::Up, 4, {260, 130}, nullptr});
    run.input.QueueKey("w", false);
    run.Frames(2);
    live = run.log.seen;
  }
  ASSERT_EQ(live.size(), 3u);
  ASSERT_EQ(recorder.records().size(), 5u);
  // The pointer was queued at y = 100 on a screen 1080 high, so the record holds 980. Replay has
  // to turn it back for the logs to match, which is why both runs set the same screen size.
  EXPECT_EQ(recorder.records()[0].y, 1080 - 100) << "the file counts pixels from the top";
  EXPECT_EQ(recorder.records()[2].key, "w");

  std::string error;
  auto read = ReadInputRecords(WriteInputRecords(recorder.records()), error);
  ASSERT_TRUE(read) << error;
  LoggedRun again;
  InputReplayer replayer(std::move(*read));
  again.input.SetReplayer(&replayer);
  bool wHeldOnFrame6 = false;
  // One frame more than the recording lasted, stepped singly so that the key can be sampled while
  // it is still held.
  for (int frame = 0; frame < 14; ++frame) {
    again.Frames(1);
    if (Time::frameCount() == 6) wHeldOnFrame6 = again.input.GetKey("w");
  }
  EXPECT_TRUE(replayer.finished());
  EXPECT_TRUE(wHeldOnFrame6);
  EXPECT_FALSE(again.input.GetKey("w"));
  EXPECT_EQ(again.log.seen, live);
}

TEST(InputReplay, AFingerTheSystemTookIsReplayedAsTakenNotAsATap) {
  InputRecorder recorder;
  {
    LoggedRun run;
    run.input.SetRecorder(&recorder);
    run.input.QueuePointer({PointerPhase::Down, 1, {300, 300}, nullptr});
    run.Frames(1);
    run.input.QueueCancelPointers();
    run.Frames(1);
  }
  ASSERT_EQ(recorder.records().size(), 2u);
  EXPECT_EQ(recorder.records()[1].kind, Kind::Cancel);

  // A cancelled finger reaches the listener as an Up with its cancelled flag set. SeenPointer does
  // not keep that flag, so this log takes the place of the run's own listener.
  struct CancelLog : PointerListener {
    std::vector<bool> cancelled;
    void OnPointerInput(const PointerInput& input) override {
      if (input.phase == PointerPhase::Up) cancelled.push_back(input.cancelled);
    }
  } log;
  LoggedRun again;
  again.input.SetPointerListener(&log);
  InputReplayer replayer(recorder.records());
  again.input.SetReplayer(&replayer);
  again.Frames(3);
  EXPECT_EQ(log.cancelled, std::vector<bool>{true});
}

// Four events are queued and one is recorded. The space key is there to show that the recorder was
// listening, so the absence of the others means they were left out.
TEST(InputReplay, EventsAimedAtAnObjectAndPadEventsAreNotRecorded) {
  InputRecorder recorder;
  LoggedRun run;
  run.input.SetRecorder(&recorder);
  GameObject* button = GameObject::Create("Button");
  run.input.QueuePointer({PointerPhase::Down, 9, {1, 1}, button});
  run.input.QueuePointer({PointerPhase::Up, 9, {1, 1}, button});
  run.input.QueuePadButton("a", true);
  run.input.QueueKey("space", true);
  run.Frames(1);
  ASSERT_EQ(recorder.records().size(), 1u);
  EXPECT_EQ(recorder.records()[0].key, "space");
}

// The event is handed to the recorder directly, with no engine running. After a successful write
// nothing counts as unwritten and no input.json.partial stays beside the file. Write does not
// create a missing folder: it returns false and fills in the error.
TEST(InputRecorderFile, ReplacesTheFileWholeAndSaysWhenItCannot) {
  TempFolder folder;
  InputRecorder recorder;
  recorder.Key("a", true, 0.5);
  std::string error;
  const auto file = folder.Path() / "input.json";
  ASSERT_TRUE(recorder.Write(file, error)) << error;
  EXPECT_FALSE(recorder.hasUnwritten());
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  auto read = ReadInputRecords(text.str(), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "input.json.partial"));
  EXPECT_FALSE(recorder.Write(folder.Path() / "missing" / "input.json", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine::testing
