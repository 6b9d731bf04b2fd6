/*
 * Runs queued tasks one at a time on a single thread, against a clock that the owner moves by
 * hand. Schedule, Post, AdvanceClock, SetMode and Pump change state under one mutex and wake Loop,
 * which looks again for due work. In Manual mode tasks run only while a Pump is waiting.
 */
#include "sdk/sim/KitWorker.h"

#include <cassert>

namespace sdk::sim {

// The thread enters Loop at once, so the members Loop reads must be declared before thread_.
KitWorker::KitWorker() : thread_([this] { Loop(); }) {}

KitWorker::~KitWorker() { Stop(); }

void KitWorker::SetMode(WorkerMode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
  wake_.notify_all();
}

void KitWorker::Schedule(double dueSeconds, std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  tasks_.push_back({dueSeconds, nextOrder_++, std::move(fn)});
  wake_.notify_all();
}

void KitWorker::Post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  // Due now rather than "first": a report of the present never overtakes work that was already
  // due earlier on the kit clock.
  tasks_.push_back({clock_, nextOrder_++, std::move(fn)});
  wake_.notify_all();
}

void KitWorker::AdvanceClock(double nowSeconds) {
  std::lock_guard lock(mutex_);
  // The clock never goes back; an earlier or equal time is ignored.
  if (nowSeconds <= clock_) return;
  clock_ = nowSeconds;
  wake_.notify_all();
}

double KitWorker::clock() const {
  std::lock_guard lock(mutex_);
  return clock_;
}

int KitWorker::Pump() {
  assert(!isWorkerThread() && "Pump from the kit thread would wait for itself");
  std::unique_lock lock(mutex_);
  if (stopping_) return 0;
  pumping_ = true;
  ranDuringPump_ = 0;
  wake_.notify_all();
  // A task already running when Pump starts is waited for too, but not counted.
  idle_.wait(lock, [this] { return !pumping_ || stopping_; });
  return ranDuringPump_;
}

void KitWorker::Stop() {
  std::vector<Task> dropped;  // destroyed outside the lock: what they hold may post again
  {
    std::lock_guard lock(mutex_);
    if (stopping_ && !thread_.joinable()) return;
    stopping_ = true;
    // Tasks that have not started are dropped without running; one in progress is finished before
    // the join returns.
    dropped.swap(tasks_);
    wake_.notify_all();
    idle_.notify_all();
  }
  assert(!isWorkerThread() && "the kit thread cannot end itself");
  if (thread_.joinable()) thread_.join();
}

size_t KitWorker::pendingCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

bool KitWorker::MayRunLocked() const { return mode_ == WorkerMode::Threaded || pumping_; }

int KitWorker::NextDueLocked() const {
  int best = -1;
  for (int i = 0; i < static_cast<int>(tasks_.size()); ++i) {
    const Task& t = tasks_[i];
    if (t.due > clock_) continue;
    // Earliest due time first, then the order of queueing. At clock 5, with tasks due at 3 (order
    // 2), 3 (order 1) and 7, order 1 is picked.
    if (best < 0 || t.due < tasks_[best].due || (t.due == tasks_[best].due && t.order < tasks_[best].order))
      best = i;
  }
  return best;
}

void KitWorker::Loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    int next = MayRunLocked() ? NextDueLocked() : -1;
    if (next >= 0) {
      std::function<void()> fn = std::move(tasks_[next].fn);
      tasks_.erase(tasks_.begin() + next);
      if (pumping_) ++ranDuringPump_;
      // Unlocked while the task runs, so it can itself call Schedule or Post, which take the same
      // mutex.
      lock.unlock();
      fn();
      fn = nullptr;  // release what the task held before taking the lock again
      lock.lock();
      continue;
    }
    // Nothing more is due, including tasks queued by those just run, so the waiting Pump can
    // return.
    if (pumping_) {
      pumping_ = false;
      idle_.notify_all();
    }
    wake_.wait(lock);
  }
}

}  // namespace sdk::sim
