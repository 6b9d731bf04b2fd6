#pragma once
// Limits of one HTTP GET. The defaults suit a small JSON answer from a nearby server.
#include <chrono>
#include <cstddef>

namespace engine {

struct HttpOptions {
  // Longest wait for the connection (TCP and, for https, TLS) to be made.
  std::chrono::milliseconds connectTimeout{3000};
  // Longest wait for each piece of the answer; a server that stops sending times out after this.
  std::chrono::milliseconds readTimeout{5000};
  // A longer body ends the transfer with HttpError::TooLarge.
  std::size_t maxBodyBytes = 64 * 1024;
};

}  // namespace engine
