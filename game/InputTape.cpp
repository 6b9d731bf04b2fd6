/*
 * Loads a recording for playback and starts a new one in Open, then lends both to the input
 * through Attach. AfterFrame and Finish bring the recording on disk up to date while the run goes
 * on and when it ends.
 */
#include "game/InputTape.h"

#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"

namespace game {
namespace {

constexpr double kWriteEverySeconds = 1.0;

}  // namespace

bool InputTape::Open(const std::string& replayFile, const std::string& recordFile, std::string& error) {
  if (!replayFile.empty()) {
    std::ifstream in(replayFile, std::ios::binary);
    if (!in) {
      error = "cannot read " + replayFile;
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto records = engine::ReadInputRecords(text.str(), error);
    if (!records) {
      error = replayFile + ": " + error;
      return false;
    }
    replayer_ = std::make_unique<engine::InputReplayer>(std::move(*records));
  }
  recordFile_ = recordFile;
  if (!recordFile.empty()) {
    recorder_ = std::make_unique<engine::InputRecorder>();
    // An empty recording at once, so a file that cannot be written is found before the run.
    if (!recorder_->Write(recordFile_, error)) return false;
  }
  return true;
}

void InputTape::Attach(engine::Input& input) {
  // The input gets raw pointers to objects this tape owns, null for a side not in use. It must
  // therefore outlive the tape or be detached first.
  input_ = &input;
  input.SetReplayer(replayer_.get());
  input.SetRecorder(recorder_.get());
}

void InputTape::Detach() {
  if (!input_) return;
  input_->SetReplayer(nullptr);
  input_->SetRecorder(nullptr);
  input_ = nullptr;
}

// Runs before the replayer and recorder are destroyed, so the input is not left pointing at them.
InputTape::~InputTape() { Detach(); }

void InputTape::AfterFrame(double now) {
  if (!recorder_ || now < nextWriteAt_) return;
  // Counted from now, not from the time that was due: a check at 1.4 sets 2.4, so one long frame
  // does not cause a burst of writes.
  nextWriteAt_ = now + kWriteEverySeconds;
  if (recorder_->hasUnwritten()) WriteRecording();
}

// Having no recorder, or nothing unwritten, counts as success and leaves the file untouched.
bool InputTape::Finish() { return !recorder_ || !recorder_->hasUnwritten() || WriteRecording(); }

std::optional<double> InputTape::replayEnd() const {
  if (!replayer_) return std::nullopt;
  return replayer_->lastTime();
}

bool InputTape::WriteRecording() {
  std::string error;
  if (recorder_->Write(recordFile_, error)) return true;
  engine::log::Error("record: {}", error);
  return false;
}

}  // namespace game
