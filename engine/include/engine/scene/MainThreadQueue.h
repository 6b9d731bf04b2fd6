#pragma once
// The one way back from other threads: they post work here and the main loop runs it at the
// start of the next frame, in posting order.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // Safe from any thread.
  void Post(std::function<void()> work);
  // Main thread: runs everything posted so far. Work posted while it runs waits for the next call.
  void Drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
