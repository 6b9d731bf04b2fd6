#pragma once
// An event of a kit object: handlers subscribe once and the kit raises it on the thread that its
// settings choose (usually the kit's own thread). Subscribing is safe from any thread; a handler
// subscribed while the event is being raised first runs at the next raise.
#include <functional>
#include <mutex>
#include <vector>

namespace sdk::first {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Subscribe(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  size_t subscriberCount() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }

  // The kit's side: calls every handler in subscription order.
  void Raise(const Args&... args) const {
    std::vector<Handler> handlers;
    {
      std::lock_guard lock(mutex_);
      handlers = handlers_;
    }
    for (const Handler& handler : handlers) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

}  // namespace sdk::first
