#pragma once
// Shared pieces of the ad kit tests: an engine on a virtual clock, and a thread-safe record of
// the events a kit delivered, with the thread each arrived on.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Engine.h"
#include "sdk/sim/AdOverlay.h"
#include "sdk/sim/KitSettings.h"

namespace sdk::testing {

class EventLog {
 public:
  void Add(std::string name) {
    std::lock_guard lock(mutex_);
    events_.push_back({std::move(name), std::this_thread::get_id()});
  }
  std::vector<std::string> Names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& e : events_) names.push_back(e.name);
    return names;
  }
  std::vector<std::thread::id> Threads() const {
    std::lock_guard lock(mutex_);
    std::vector<std::thread::id> threads;
    for (const auto& e : events_) threads.push_back(e.thread);
    return threads;
  }
  size_t Count(const std::string& name) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& e : events_) n += e.name == name;
    return n;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
  }

 private:
  struct Entry {
    std::string name;
    std::thread::id thread;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> events_;
};

class KitTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  engine::Engine engine;
  const std::thread::id mainThread = std::this_thread::get_id();
  EventLog log;

  sim::AdOverlay& overlay() { return engine.Get<sim::AdOverlay>(); }
  void Frames(int n) { engine.RunFrames(n, kFrame); }
  void RunFor(double seconds) { engine.RunFor(seconds, kFrame); }

  // Settings that make a kit deterministic: background work runs only when pumped.
  static sim::KitSettings Manual(sim::KitSettings settings) {
    settings.workerMode = sim::WorkerMode::Manual;
    settings.loadLatencySeconds = 0.5;
    settings.adSeconds = 15;
    settings.closeButtonAfterSeconds = 5;
    return settings;
  }

  // Taps the close button of the card on top.
  bool TapClose() {
    sim::ScreenRect close = overlay().layout().CloseButton(overlay().screenSize());
    return overlay().Tap(close.x + close.width / 2, close.y + close.height / 2);
  }
  bool TapMiddle() {
    sim::ScreenSize screen = overlay().screenSize();
    return overlay().Tap(screen.width / 2.f, screen.height / 2.f);
  }
};

}  // namespace sdk::testing
