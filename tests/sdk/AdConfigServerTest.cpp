/*
 * Runs the ad configuration server both inside the test and as a process of its own, and talks to
 * it over real HTTP. The fixture writes a record file, binds the server to a port the system
 * picks, serves on a second thread and sends requests from the test's thread. Binding comes before
 * the thread starts, so the port is known before the first request goes out. The option parser is
 * checked separately, with no server running.
 */
#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <netinet/in.h>
#include <arpa/inet.h>

#include <chrono>
#include <thread>

#include <httplib.h>

#include "ConfigServer.h"
#include "ServerOptions.h"
#include "ServerTestFiles.h"

namespace sdk::testing {
namespace {

using adconfig::ConfigServer;
using adconfig::ServerOptions;

// Holds Chinese text on purpose, so that comparing whole bodies also covers multi-byte UTF-8.
constexpr const char* kRecord =
    R"({"id":"7","game":"PricklyRoam","type_ios_cn":"AdMob","type_android_cn":"穿山甲",)"
    R"("type_ios_en":"AdMob","type_android_en":"AdMob"})";

// Owns the server and the thread that serves it. The thread reaches the server through this
// object, so it must be joined before the members are destroyed; destroying a joinable std::thread
// would also end the whole test program.
class ConfigServerTest : public ::testing::Test {
 protected:
  RecordFolder folder;
  std::unique_ptr<ConfigServer> server;
  std::thread serving;
  int port = -1;

  // Replaces the caller's port and quiet values. Port 0 asks the system for a free port and Bind
  // returns the one it got, so a port already in use does not disturb the tests. A failed bind
  // returns before the thread is started, which is why TearDown asks whether it is joinable.
  void Start(ServerOptions options) {
    options.port = 0;
    options.quiet = true;
    server = std::make_unique<ConfigServer>(options);
    std::string error;
    port = server->Bind(error);
    ASSERT_GT(port, 0) << error;
    serving = std::thread([this] { server->Serve(); });
  }
  void StartServing(const std::string& record) { Start({.file = folder.Write("record.json", record)}); }
  void TearDown() override {
    // Stop has to come before join, which waits until Serve returns.
    if (server) server->Stop();
    if (serving.joinable()) serving.join();
  }
  httplib::Result Get(const std::string& path, int readTimeoutMs = 5000) {
    httplib::Client client(ConfigServer::kHost, port);
    client.set_connection_timeout(5);
    // The client takes seconds and microseconds separately: 5000 ms becomes 5 s and 0 µs, 200 ms
    // becomes 0 s and 200000 µs.
    client.set_read_timeout(readTimeoutMs / 1000, (readTimeoutMs % 1000) * 1000);
    return client.Get(path.c_str());
  }
};

TEST_F(ConfigServerTest, AnswersTheConfigurationPathWithTheFileAsItIsNow) {
  StartServing(kRecord);
  auto first = Get("/v1/adconfig/7");
  ASSERT_TRUE(first) << httplib::to_string(first.error());
  EXPECT_EQ(first->status, 200);
  EXPECT_EQ(first->body, kRecord) << "byte for byte, UTF-8 included";
  EXPECT_EQ(first->get_header_value("Content-Type"), "application/json; charset=utf-8");

  // The server keeps running while the file changes, so a record held in memory since the first
  // request would show up here as the old body.
  folder.Write("record.json", R"({"game":"SomethingElse"})");
  auto second = Get("/v1/adconfig/7");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->body, R"({"game":"SomethingElse"})") << "read anew at every request";
}

TEST_F(ConfigServerTest, EveryOtherPathIsNotFound) {
  StartServing(kRecord);
  // Pins an exact match: another id, a trailing slash, a missing id and other letter case must
  // each miss.
  for (const char* path : {"/", "/v1/adconfig/8", "/v1/adconfig/7/", "/v1/adconfig", "/V1/ADCONFIG/7"}) {
    auto result = Get(path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, 404) << path;
  }
  httplib::Client client(ConfigServer::kHost, port);
  auto posted = client.Post("/v1/adconfig/7", "{}", "application/json");
  ASSERT_TRUE(posted);
  EXPECT_NE(posted->status, 200) << "only GET answers";
}

TEST_F(ConfigServerTest, AnUnreadableRecordIsAServerErrorThatNamesNoPath) {
  // PathOf gives a name without writing the file, so the server has to start with nothing to read.
  std::string missing = folder.PathOf("missing.json");
  Start({.file = missing});
  auto result = Get("/v1/adconfig/7");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 500);
  EXPECT_EQ(result->body.find(missing), std::string::npos);
  // The second search catches a body that gives the bare file name without its folder.
  EXPECT_EQ(result->body.find("missing"), std::string::npos);
  folder.Write("missing.json", kRecord);
  EXPECT_EQ(Get("/v1/adconfig/7")->status, 200) << "a file that appears later is served";
}

TEST_F(ConfigServerTest, AHangingServerAcceptsButNeverAnswersAndStillStops) {
  Start({.file = folder.Write("record.json", kRecord), .hang = true});
  // The 200 ms limit keeps the test short. TearDown checks the rest: Stop must release the hanging
  // request, or the join would block.
  auto result = Get("/v1/adconfig/7", 200);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), httplib::Error::Read) << "connected, then the read timed out";
}

TEST_F(ConfigServerTest, ADelayedServerAnswersAfterItsDelay) {
  Start({.file = folder.Write("record.json", kRecord), .delayMs = 150});
  auto started = std::chrono::steady_clock::now();
  auto result = Get("/v1/adconfig/7");
  auto waited = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  // Checks the lower bound alone, since a busy machine may take longer than 150 ms.
  EXPECT_GE(waited, std::chrono::milliseconds(150));
}

// Whether the server answers on an address of this machine other than loopback; skipped when the
// machine has none.
TEST_F(ConfigServerTest, ListensOnLoopbackOnly) {
  StartServing(kRecord);
  std::string other;
  ifaddrs* addresses = nullptr;
  if (getifaddrs(&addresses) == 0) {
    for (ifaddrs* a = addresses; a && other.empty(); a = a->ifa_next) {
      if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
      auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
      if (ntohl(in->sin_addr.s_addr) >> 24 == 127) continue;
      char text[INET_ADDRSTRLEN];
      other = inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    }
    freeifaddrs(addresses);
  }
  if (other.empty()) GTEST_SKIP() << "no address but loopback on this machine";
  httplib::Client client(other, port);
  // Bounds the wait on machines that drop the connection attempt instead of refusing it.
  client.set_connection_timeout(2);
  auto result = client.Get("/v1/adconfig/7");
  EXPECT_FALSE(result) << "answered on " << other;
}

TEST(ServerOptions, ReadsItsOptionsAndRefusesBadOnesWithAReason) {
  auto good =
      adconfig::ParseServerOptions({"--port", "0", "--file", "r.json", "--delay", "250", "--hang", "--quiet"});
  ASSERT_EQ(good.error, "");
  EXPECT_EQ(good.options.port, 0);
  EXPECT_EQ(good.options.file, "r.json");
  EXPECT_EQ(good.options.delayMs, 250);
  EXPECT_TRUE(good.options.hang && good.options.quiet);
  EXPECT_EQ(adconfig::ParseServerOptions({"--file", "r.json"}).options.port, 5000);
  EXPECT_EQ(adconfig::ParseServerOptions({"--help"}).error, "") << "help needs no file";

  // Each row pairs arguments with a fragment of the reason, so the wording around it may change.
  // 65536 is one past the highest port.
  struct Case {
    std::vector<std::string> args;
    const char* reasonPart;
  } cases[] = {
      {{}, "--file is required"},
      {{"--file"}, "needs a value"},
      {{"--file", "r.json", "--port", "65536"}, "0 to 65535"},
      {{"--file", "r.json", "--port", "http"}, "0 to 65535"},
      {{"--file", "r.json", "--delay", "-5"}, "milliseconds"},
      {{"--file", "r.json", "--verbose"}, "unknown option --verbose"},
  };
  for (const Case& c : cases) {
    std::string error = adconfig::ParseServerOptions(c.args).error;
    EXPECT_NE(error.find(c.reasonPart), std::string::npos) << "got: " << error;
  }
}

TEST(ServerProgram, ServesOnAFreePortAndEndsCleanlyOnTerminate) {
  RecordFolder folder;
  ServerProcess server({"--port", "0", "--file", folder.Write("record.json", kRecord)});
  std::string line = server.FirstLine();
  // The port is whatever follows the last colon, so earlier colons in the line do no harm: a line
  // ending in ":4321" gives 4321.
  size_t colon = line.rfind(':');
  ASSERT_NE(colon, std::string::npos) << "printed: " << line;
  int port = std::stoi(line.substr(colon + 1));
  httplib::Client client(ConfigServer::kHost, port);
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  auto result = client.Get("/v1/adconfig/7");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, kRecord);
  EXPECT_EQ(server.Terminate(), 0);
}

TEST(ServerProgram, BadArgumentsExitWithStatusTwo) {
  ServerProcess server({"--port", "seven"});
  EXPECT_EQ(server.Wait(), 2);
}

}  // namespace
}  // namespace sdk::testing
