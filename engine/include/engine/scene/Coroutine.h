#pragma once
// Time-sliced routines as C++20 coroutines. A routine returns Coroutine and waits with
//   co_await WaitForSeconds{0.2f};          // scaled time: frozen while the time scale is 0
//   co_await WaitForSecondsRealtime{1.0f};  // unscaled time
//   co_await NextFrame{};
//   co_await WaitUntil{[&] { return done; }};
//   co_await OtherRoutine();                // runs it to its end first
// A component owns the routines it starts (Component::StartCoroutine); the engine resumes them
// once per frame, after Update, and drops them when their component goes away.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

using CoroutineId = std::uint64_t;

class Coroutine {
 public:
  struct promise_type {
    std::function<bool()> ready;            // empty: resume at the next step
    std::unique_ptr<Coroutine> child;        // a routine this one awaits

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept;
  Coroutine(const Coroutine&) = delete;
  ~Coroutine();

  bool done() const { return !handle_ || handle_.done(); }
  // Resumes the innermost awaited routine when its wait is over. Returns true once finished.
  bool Step();

  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  Handle handle_;
};

struct Coroutine::ChildAwaiter {
  Coroutine child;
  bool await_ready() { return child.Step(); }
  void await_suspend(Handle parent) { parent.promise().child = std::make_unique<Coroutine>(std::move(child)); }
  void await_resume() {}
};
inline Coroutine::ChildAwaiter Coroutine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Sets the wait condition of the suspended routine.
struct ConditionAwaiter {
  std::function<bool()> ready;
  bool await_ready() const { return false; }
  void await_suspend(Coroutine::Handle h) { h.promise().ready = std::move(ready); }
  void await_resume() const {}
};

struct WaitForSeconds {
  float seconds;
  ConditionAwaiter operator co_await() const;
};

struct WaitForSecondsRealtime {
  float seconds;
  ConditionAwaiter operator co_await() const;
};

struct NextFrame {
  ConditionAwaiter operator co_await() const { return ConditionAwaiter{}; }
};

struct WaitUntil {
  std::function<bool()> condition;
  ConditionAwaiter operator co_await() const { return ConditionAwaiter{condition}; }
};

// A value that arrives later (an HTTP answer, a loaded file). The producer calls Set on the main
// thread; a routine awaits it; anyone may poll it.
template <class T>
class Completion {
 public:
  Completion() : state_(std::make_shared<std::optional<T>>()) {}
  void Set(T value) const { *state_ = std::move(value); }
  bool isDone() const { return state_->has_value(); }
  const T& value() const { return **state_; }

  struct Awaiter {
    std::shared_ptr<std::optional<T>> state;
    bool await_ready() const { return state->has_value(); }
    void await_suspend(Coroutine::Handle h) const {
      h.promise().ready = [s = state] { return s->has_value(); };
    }
    T await_resume() const { return **state; }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<std::optional<T>> state_;
};

}  // namespace engine
