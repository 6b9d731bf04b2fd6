#pragma once
// The kit's own thread. Loads finish and events are reported here, never on the main thread.
// Tasks are due at a time on the kit clock, which the main loop moves forward with the engine's
// unscaled time (AdvanceClock), so a load's latency is virtual in headless runs and tests and
// real in a window. Tasks run in the order of their due time, then of their posting.
//
// In Threaded mode the thread runs due tasks on its own. In Manual mode it runs them only while
// the main thread waits in Pump, which makes background delivery deterministic while it still
// happens on another thread.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "sdk/sim/KitSettings.h"

namespace sdk::sim {

class KitWorker {
 public:
  KitWorker();
  ~KitWorker();
  KitWorker(const KitWorker&) = delete;
  KitWorker& operator=(const KitWorker&) = delete;

  void SetMode(WorkerMode mode);
  // Any thread. fn runs on the worker once the kit clock has reached dueSeconds.
  void Schedule(double dueSeconds, std::function<void()> fn);
  // Any thread. fn runs on the worker as soon as it may (due now).
  void Post(std::function<void()> fn);
  // Main thread. Moves the kit clock to nowSeconds; it never goes back.
  void AdvanceClock(double nowSeconds);
  double clock() const;

  // Main thread. Runs (Manual) or waits for (Threaded) every task that is due, including tasks
  // that those tasks post for now, and returns once nothing due is left. Returns how many tasks
  // ran meanwhile. Must not be called from the worker itself.
  int Pump();

  // Ends the thread; tasks not yet run are dropped. Safe to call more than once.
  void Stop();

  std::thread::id threadId() const { return thread_.get_id(); }
  bool isWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }
  size_t pendingCount() const;

 private:
  struct Task {
    double due;
    std::uint64_t order;
    std::function<void()> fn;
  };

  void Loop();
  bool MayRunLocked() const;
  // Index of the earliest due task, or -1.
  int NextDueLocked() const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Task> tasks_;
  std::uint64_t nextOrder_ = 0;
  double clock_ = 0;
  WorkerMode mode_ = WorkerMode::Threaded;
  bool pumping_ = false;
  bool stopping_ = false;
  int ranDuringPump_ = 0;
  std::thread thread_;
};

}  // namespace sdk::sim
