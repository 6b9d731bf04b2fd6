/*
 * Turns address text into a Url in one pass from left to right: scheme, forbidden characters,
 * fragment, authority, then target. Each step narrows a view into the caller's text, and the first
 * one that fails makes Parse return nothing, so a half-filled Url never gets out. Host and target
 * are copied into strings at the end, so the result does not depend on the caller's buffer.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

// Spaces and control characters would end or split the request line; they must be escaped.
bool HasUnsafeCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up would be negative without this cast and count as
    // control characters; with it, UTF-8 passes.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool IsHostNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

bool IsIpv6LiteralChar(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

std::optional<int> ParsePort(std::string_view digits) {
  int port = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // The end check refuses trailing text such as "80x"; an empty string or a number too large for
  // int already sets ec.
  if (ec != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535)
    return std::nullopt;
  return port;
}

// Splits "host[:port]" or "[v6]:port"; the host keeps IPv6 brackets.
bool SplitAuthority(std::string_view authority, std::string& host,
                    std::optional<std::string_view>& port) {
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    std::string_view inside = authority.substr(1, close - 1);
    if (!std::all_of(inside.begin(), inside.end(), IsIpv6LiteralChar)) return false;
    host = std::string(authority.substr(0, close + 1));
    std::string_view rest = authority.substr(close + 1);
    if (rest.empty()) return true;
    if (rest.front() != ':') return false;
    port = rest.substr(1);
    return true;
  }
  // The first colon splits, so "::1" without brackets has an empty name and is refused, while
  // "a:1:2" leaves "1:2", which ParsePort refuses.
  size_t colon = authority.find(':');
  std::string_view name = authority.substr(0, colon);
  if (name.empty() || !std::all_of(name.begin(), name.end(), IsHostNameChar)) return false;
  host = std::string(name);
  if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  return true;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  Url url;
  if (StartsWithNoCase(text, "https://")) {
    url.https_ = true;
    text.remove_prefix(8);
  } else if (StartsWithNoCase(text, "http://")) {
    text.remove_prefix(7);
  } else {
    return std::nullopt;
  }
  if (HasUnsafeCharacter(text)) return std::nullopt;
  text = text.substr(0, text.find('#'));

  // Ending the authority here first lets '@' and ':' appear freely in a path or query.
  size_t authorityEnd = text.find_first_of("/?");
  std::string_view authority = text.substr(0, authorityEnd);
  // Credentials in the address are not supported (and would be sent in the clear).
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  std::optional<std::string_view> portText;
  if (!SplitAuthority(authority, url.host_, portText)) return std::nullopt;
  // "host:" arrives as an empty view, not as no port, so it is refused instead of getting the
  // default.
  if (portText) {
    std::optional<int> port = ParsePort(*portText);
    if (!port) return std::nullopt;
    url.port_ = *port;
  } else {
    url.port_ = url.https_ ? 443 : 80;
  }

  std::string_view rest = authorityEnd == std::string_view::npos ? "" : text.substr(authorityEnd);
  // A target that does not start at the root gets one ("?q" becomes "/?q").
  url.target_ = std::string(rest);
  if (url.target_.empty() || url.target_.front() != '/') url.target_.insert(url.target_.begin(), '/');
  return url;
}

std::string Url::origin() const {
  return (https_ ? "https://" : "http://") + host_ + ":" + std::to_string(port_);
}

}  // namespace engine
