// save_crash_writer FOLDER: writes frames into the save store in FOLDER until it is killed.
//
// Frame k sets every key in kCrashFrameKeys to k, "text" to k as text, and "odd" to k on odd frames
// (deleting it on even ones), commits, and then prints k on its own line. It starts from the frame
// after the one found in the store, so every run writes values the file has not seen yet. Every
// 16th frame flushes instead, so kills also land inside checkpoints.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "SaveCrashFrame.h"
#include "engine/base/ArgumentList.h"
#include "engine/save/SaveStore.h"

namespace {

constexpr int kFlushEvery = 16;

void WriteFrame(engine::SaveStore& store, int k) {
  for (const char* key : engine::testing::kCrashFrameKeys) store.SetInt(key, k);
  store.SetString("text", std::to_string(k));
  if (k % 2) store.SetInt("odd", k);
  else store.DeleteKey("odd");
}

void Report(int k) {
  const std::string line = std::to_string(k) + "\n";
  // Straight to the pipe, no stdio buffer: a reported frame is one the test can rely on.
  if (write(STDOUT_FILENO, line.data(), line.size()) < 0) _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {});
  if (!args.OnlyPositional(1, 1)) {
    std::fprintf(stderr, "usage: save_crash_writer FOLDER\n");
    return 2;
  }
  engine::SaveStore store;
  if (!store.Open(args.positional()[0])) return 1;
  for (int k = store.GetInt("frame") + 1;; ++k) {
    WriteFrame(store, k);
    if (k % kFlushEvery == 0) store.Flush();
    else store.CommitFrame();
    Report(k);
  }
}
