/*
 * Checks that Url::Parse splits an http or https address into the parts a request needs and
 * returns nothing for malformed text.
 */
#include <gtest/gtest.h>

#include "engine/net/Url.h"

namespace engine {
namespace {

struct GoodUrl {
  const char* text;
  bool https;
  const char* host;
  int port;
  const char* target;
};

TEST(HttpUrl, SplitsWhatARequestNeeds) {
  // A missing port becomes 80 or 443 by scheme, and a missing path becomes "/", so "?x=1" right
  // after the host gives "/?x=1". The fragment is dropped, and the host keeps its capitals.
  const GoodUrl cases[] = {
      {"http://127.0.0.1:5000/v1/adconfig/7", false, "127.0.0.1", 5000, "/v1/adconfig/7"},
      {"http://example.test", false, "example.test", 80, "/"},
      {"https://example.test/", true, "example.test", 443, "/"},
      {"HTTPS://Example.test:8443/a?b=c#frag", true, "Example.test", 8443, "/a?b=c"},
      {"http://config-host?x=1", false, "config-host", 80, "/?x=1"},
      {"http://[::1]:5000/v1", false, "[::1]", 5000, "/v1"},
      {"http://[::1]/", false, "[::1]", 80, "/"},
  };
  for (const GoodUrl& c : cases) {
    std::optional<Url> url = Url::Parse(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->isHttps(), c.https) << c.text;
    EXPECT_EQ(url->host(), c.host) << c.text;
    EXPECT_EQ(url->port(), c.port) << c.text;
    EXPECT_EQ(url->target(), c.target) << c.text;
  }
  EXPECT_EQ(Url::Parse("http://[::1]:5000/v1")->origin(), "http://[::1]:5000");
}

TEST(HttpUrl, RejectsMalformedAddresses) {
  // Port 65536 is one past the largest 16-bit value. After a closing bracket, stray text such as
  // "x" is refused.
  for (const char* text :
       {"", "http:/host/", "//host/", "ws://host/", "http://host:/", "http://host:-1/",
        "http://host:65536/", "http://[::1/", "http://[]/", "http://[::1]x/", "http://[zz]/",
        "http://host\t/", "http://host/\x7f"}) {
    EXPECT_FALSE(Url::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace engine
