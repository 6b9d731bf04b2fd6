#pragma once
// An absolute http:// or https:// address split into the parts a request needs. Anything else —
// another scheme, no host, a bad port, spaces or control characters — does not parse, so a
// mistyped setting can never turn into a request for something else.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Url {
 public:
  // The parsed address, or nothing when text is not an http(s) URL. Never throws.
  static std::optional<Url> Parse(std::string_view text);

  bool isHttps() const { return https_; }
  // The host as written; IPv6 literals keep their brackets ("[::1]").
  const std::string& host() const { return host_; }
  // The explicit port, or 80 / 443 by scheme.
  int port() const { return port_; }
  // Path and query sent in the request line; "/" when the URL has no path. No fragment.
  const std::string& target() const { return target_; }
  // "http://host:port", the form the transfer library takes.
  std::string origin() const;

 private:
  bool https_ = false;
  std::string host_;
  int port_ = 0;
  std::string target_;
};

}  // namespace engine
