#pragma once
// What an HTTP GET ended with. A transfer that reached the server has a status (any status,
// 404 included) and error None; one that did not has status 0 and an error with a text for the
// developer log. Players never see either.
#include <string>
#include <utility>

namespace engine {

enum class HttpError {
  None,             // the server answered; look at status
  BadUrl,           // not an absolute http:// or https:// URL
  CouldNotConnect,  // refused, unreachable, or the host name did not resolve
  TimedOut,         // connecting or waiting for data took longer than the options allow
  TooLarge,         // the body is longer than the options allow; it is dropped
  Failed,           // anything else: the connection broke, TLS failed
};

struct HttpResult {
  int status = 0;    // the HTTP status code; 0 when the server never answered
  std::string body;  // the whole body (at most the options' cap), empty on errors
  HttpError error = HttpError::None;
  std::string errorText;  // empty when error is None

  // The server answered with a 2xx status.
  bool ok() const { return error == HttpError::None && status >= 200 && status < 300; }

  // A transfer that never got an answer.
  static HttpResult Failure(HttpError error, std::string text) {
    HttpResult result;
    result.error = error;
    result.errorText = std::move(text);
    return result;
  }
};

}  // namespace engine
