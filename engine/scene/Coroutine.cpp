#include "engine/scene/Coroutine.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {
// Sums of frame times drift by a few ulps; a wait that is due within this counts as due.
constexpr double kDueSlack = 1e-6;
}  // namespace

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

bool Coroutine::Step() {
  if (done()) return true;
  promise_type& p = handle_.promise();
  if (p.child) {
    if (!p.child->Step()) return false;
    p.child.reset();
  } else if (p.ready && !p.ready()) {
    return false;
  }
  p.ready = nullptr;
  handle_.resume();
  return handle_.done();
}

ConditionAwaiter WaitForSeconds::operator co_await() const {
  double due = Time::time() + seconds - kDueSlack;
  return ConditionAwaiter{[due] { return Time::time() >= due; }};
}

ConditionAwaiter WaitForSecondsRealtime::operator co_await() const {
  double due = Time::unscaledTime() + seconds - kDueSlack;
  return ConditionAwaiter{[due] { return Time::unscaledTime() >= due; }};
}

}  // namespace engine
