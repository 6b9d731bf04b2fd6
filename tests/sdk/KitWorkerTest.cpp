/*
 * Checks when KitWorker runs its tasks, in what order and on which thread. The fixture puts a
 * worker in manual mode, where tasks wait for Pump and fall due by a clock the test sets; tasks
 * note their ids in a vector that is compared once Pump has returned. The last two tests keep the
 * default mode, in which the worker also runs due tasks unasked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "sdk/sim/KitWorker.h"

namespace sdk::sim {
namespace {

class ManualWorker : public ::testing::Test {
 protected:
  KitWorker worker;
  std::mutex mutex;
  std::vector<int> ran;

  void SetUp() override { worker.SetMode(WorkerMode::Manual); }
  void Record(double due, int id) {
    worker.Schedule(due, [this, id] {
      std::lock_guard lock(mutex);
      ran.push_back(id);
    });
  }
};

TEST_F(ManualWorker, RunsNothingUntilPumpedThenOnlyWhatIsDue) {
  Record(0, 1);
  Record(2.0, 2);
  EXPECT_TRUE(ran.empty()) << "a manual worker waits for Pump";
  EXPECT_EQ(worker.Pump(), 1);
  EXPECT_EQ(ran, std::vector<int>({1}));
  // AdvanceClock takes a point in time, not a step: 1.99 is just short of the task due at 2.0.
  worker.AdvanceClock(1.99);
  EXPECT_EQ(worker.Pump(), 0);
  worker.AdvanceClock(2.0);
  EXPECT_EQ(worker.Pump(), 1);
  EXPECT_EQ(ran, std::vector<int>({1, 2}));
}

TEST_F(ManualWorker, RunsByDueTimeThenPostingOrder) {
  Record(0.3, 3);
  Record(0.1, 1);
  Record(0.3, 4);
  Record(0.2, 2);
  worker.AdvanceClock(1);
  worker.Pump();
  EXPECT_EQ(ran, std::vector<int>({1, 2, 3, 4}));
}

TEST_F(ManualWorker, APumpAlsoRunsWhatItsTasksPostForNowButNotForLater) {
  worker.Schedule(0, [this] {
    worker.Post([this] { ran.push_back(2); });
    worker.Schedule(5, [this] { ran.push_back(3); });
    ran.push_back(1);
  });
  // The outer task and the one it posts make 2. The posted one waits for the outer one to end, so
  // 1 is noted before 2.
  EXPECT_EQ(worker.Pump(), 2);
  EXPECT_EQ(ran, std::vector<int>({1, 2}));
  EXPECT_EQ(worker.pendingCount(), 1u);
}

TEST_F(ManualWorker, TasksRunOnTheWorkerThreadNotTheCaller) {
  std::thread::id seen;
  worker.Post([&] { seen = std::this_thread::get_id(); });
  worker.Pump();
  // A default id stands for no thread, so this proves that the task ran at all.
  EXPECT_NE(seen, std::thread::id());
  EXPECT_NE(seen, std::this_thread::get_id());
  EXPECT_EQ(seen, worker.threadId());
}

TEST_F(ManualWorker, TheClockNeverGoesBack) {
  worker.AdvanceClock(3);
  worker.AdvanceClock(1);
  EXPECT_DOUBLE_EQ(worker.clock(), 3);
}

TEST_F(ManualWorker, StopDropsPendingTasksAndLaterSchedulesAreIgnored) {
  Record(10, 1);
  worker.Stop();
  Record(0, 2);
  EXPECT_EQ(worker.pendingCount(), 0u);
  EXPECT_EQ(worker.Pump(), 0);
  EXPECT_TRUE(ran.empty());
  worker.Stop();  // twice is fine
}

TEST(ThreadedWorker, RunsDueTasksOnItsOwn) {
  KitWorker worker;
  std::promise<std::thread::id> ran;
  worker.Post([&] { ran.set_value(std::this_thread::get_id()); });
  // The promise keeps its value, so taking the future after the task may have run loses nothing.
  auto result = ran.get_future();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_NE(result.get(), std::this_thread::get_id());
}

TEST(ThreadedWorker, PumpWaitsUntilEverythingDueHasRun) {
  KitWorker worker;
  std::atomic<int> count{0};
  for (int i = 0; i < 50; ++i) worker.Post([&] { ++count; });
  worker.Pump();
  EXPECT_EQ(count.load(), 50);
}

}  // namespace
}  // namespace sdk::sim
