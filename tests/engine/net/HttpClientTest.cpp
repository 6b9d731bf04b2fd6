#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "LoopbackServers.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ClosedPort;
using testing::LoopbackServer;
using testing::SilentServer;

// Short limits so the failure cases finish quickly.
HttpOptions Quick() {
  HttpOptions options;
  // Both limits stay far below the 10 seconds that RunUntilDone allows, so the client reports the
  // time-out before the loop gives up.
  options.connectTimeout = 300ms;
  options.readTimeout = 300ms;
  return options;
}

// The worker answers in real time; frames run (on a frozen virtual clock) until it has.
bool RunUntilDone(Engine& engine, const Completion<HttpResult>& pending) {
  // The limit uses the real clock because Frame(0) adds no time; without it a lost result would
  // hang the test run.
  auto limit = std::chrono::steady_clock::now() + 10s;
  while (!pending.isDone() && std::chrono::steady_clock::now() < limit) {
    engine.Frame(0);
    std::this_thread::yield();
  }
  return pending.isDone();
}

// Gives a worker time to finish without running a frame, so nothing can be delivered.
void WaitWithoutFrames(std::chrono::milliseconds span) {
  // Spins on the real clock and leaves the engine alone, so whatever a worker finishes meanwhile
  // has to wait for the next frame.
  auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) std::this_thread::yield();
}

// Holds an engine and a server that already listens with two routes. The server is declared last
// and so destroyed first: its thread is joined before the engine goes.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello, cactus", "text/plain");
    });
    server.server().Get("/config.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"game":"PricklyRoam"})", "application/json");
    });
    server.Start();
  }

  // Sends one GET and runs frames until it is answered. If the limit passes, it records a failure
  // and returns an empty HttpResult, so value() is not read from an unfinished Completion.
  HttpResult Fetch(const std::string& url, const HttpOptions& options = Quick()) {
    Completion<HttpResult> pending = client().Get(url, options);
    EXPECT_TRUE(RunUntilDone(engine, pending)) << url;
    return pending.isDone() ? pending.value() : HttpResult{};
  }
  HttpClient& client() { return engine.Get<HttpClient>(); }

  Engine engine;
  LoopbackServer server;
};

// Also guards the build: compiled without cpp-httplib's own flags this plain GET corrupts memory.
TEST_F(HttpClientTest, GetsStatusAndBody) {
  HttpResult result = Fetch(server.Url("/hello"));
  EXPECT_EQ(result.error, HttpError::None) << result.errorText;
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, "hello, cactus");
  EXPECT_TRUE(result.ok());
}

// An answer did arrive, so error stays None, yet ok() is false: callers that need a usable body
// must check ok() and not error alone.
TEST_F(HttpClientTest, NotFoundIsAnAnswerNotAnError) {
  HttpResult result = Fetch(server.Url("/missing"));
  EXPECT_EQ(result.error, HttpError::None);
  EXPECT_EQ(result.status, 404);
  EXPECT_FALSE(result.ok());
}

TEST_F(HttpClientTest, QueryAndFragmentReachTheServerAsTheyShould) {
  std::string seenTarget;
  server.server().Get("/echo", [&](const httplib::Request& req, httplib::Response& res) {
    // Built from the parsed request: path "/echo" and level "7" give "/echo?7", while a lost query
    // would give "/echo?".
    seenTarget = req.path + "?" + req.get_param_value("level");
    res.set_content("ok", "text/plain");
  });
  HttpResult result = Fetch(server.Url("/echo?level=7#ignored"));
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(seenTarget, "/echo?7");
}

TEST_F(HttpClientTest, ServerDownCannotConnect) {
  HttpResult result = Fetch("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/v1/adconfig/7");
  EXPECT_EQ(result.error, HttpError::CouldNotConnect);
  // No answer arrived, so there is no status to report; 0 keeps this case apart from a real reply
  // such as 404.
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.errorText.empty());
  EXPECT_FALSE(result.ok());
}

// The kernel completes this connection, so it is the read limit that runs out here, not the
// connect limit.
TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
  SilentServer silent;
  HttpResult result = Fetch(silent.Url("/v1/adconfig/7"));
  EXPECT_EQ(result.error, HttpError::TimedOut) << result.errorText;
  EXPECT_EQ(result.status, 0);
}

// With the accept queue full the kernel drops new connection attempts, so connecting hangs.
TEST_F(HttpClientTest, ConnectionThatNeverCompletesTimesOut) {
  SilentServer full(0);
  // A backlog of 0 leaves room for one waiting connection. The filler must take it before Fetch
  // starts and hold it until Fetch returns.
  testing::Connection filler(full.port());
  HttpResult result = Fetch(full.Url("/"));
  EXPECT_EQ(result.error, HttpError::TimedOut) << result.errorText;
}

// One body size set against the cap of 1000 bytes that the test chooses, with the error it should
// lead to.
struct BodyCase {
  std::size_t size;
  bool chunked;  // no Content-Length: only the bytes themselves show the size
  HttpError expected;
};

class HttpClientBodyCap : public HttpClientTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(HttpClientBodyCap, DropsBodiesOverTheCap) {
  const BodyCase c = GetParam();
  // The case is captured by value because the server keeps this handler after the test body has
  // returned.
  server.server().Get("/big", [c](const httplib::Request&, httplib::Response& res) {
    std::string body(c.size, 'x');
    if (!c.chunked) {
      res.set_content(body, "text/plain");
      return;
    }
    // The provider runs after the handler has returned, so it carries its own copy of the body.
    res.set_chunked_content_provider("text/plain", [body](size_t, httplib::DataSink& sink) {
      // Pieces of 100 bytes let the total grow past the cap in mid-transfer: 1001 bytes go out as
      // ten full pieces and one of a single byte.
      for (size_t at = 0; at < body.size(); at += 100)
        sink.write(body.data() + at, std::min<size_t>(100, body.size() - at));
      sink.done();
      return true;
    });
  });
  HttpOptions options = Quick();
  options.maxBodyBytes = 1000;
  HttpResult result = Fetch(server.Url("/big"), options);
  EXPECT_EQ(result.error, c.expected) << result.errorText;
  // Over the cap the caller gets no part of the body, not even the bytes that would have fitted.
  if (c.expected == HttpError::None)
    EXPECT_EQ(result.body.size(), c.size);
  else
    EXPECT_TRUE(result.body.empty());
}

// A body of exactly 1000 bytes passes and 1001 fails, whether or not the length was announced.
INSTANTIATE_TEST_SUITE_P(Sizes, HttpClientBodyCap,
                         ::testing::Values(BodyCase{1000, false, HttpError::None},
                                           BodyCase{1001, false, HttpError::TooLarge},
                                           BodyCase{1000, true, HttpError::None},
                                           BodyCase{1001, true, HttpError::TooLarge},
                                           BodyCase{50000, true, HttpError::TooLarge}),
                         [](const ::testing::TestParamInfo<BodyCase>& info) {
                           // The suffix keeps the names unique, since 1000 and 1001 each appear
                           // both with and without a length.
                           return std::to_string(info.param.size) +
                                  (info.param.chunked ? "Chunked" : "WithLength");
                         });

TEST_F(HttpClientTest, RefusesEverythingButHttpAndHttps) {
  for (const char* url :
       {"", "ftp://127.0.0.1/file", "file:///etc/passwd", "127.0.0.1:5000/v1", "http://",
        "http://:80/", "http://host:0/", "http://host:99999/", "http://host:port/", "http://ho st/",
        "http://host/a b", "http://host/\r\nX-Injected: 1", "http://user:pw@host/"}) {
    // A refused address is reported like any other result, through the Completion and during a
    // frame, so callers see one order of events for good and bad addresses.
    Completion<HttpResult> pending = client().Get(url);
    EXPECT_FALSE(pending.isDone()) << "delivered before a frame: " << url;
    engine.Frame(0);
    ASSERT_TRUE(pending.isDone()) << url;
    EXPECT_EQ(pending.value().error, HttpError::BadUrl) << url;
  }
  EXPECT_EQ(client().workerCount(), 0u);
}

TEST_F(HttpClientTest, HttpsToAPlainServerFailsCleanly) {
  HttpResult result = Fetch(server.Url("/hello", "https"));
  EXPECT_EQ(result.error, HttpError::Failed) << result.errorText;
  EXPECT_FALSE(result.ok());
}

TEST_F(HttpClientTest, ResultsArriveOnTheMainThreadDuringAFrame) {
  std::optional<std::thread::id> calledOn;
  Completion<HttpResult> pending =
      client().Get(server.Url("/hello"), Quick(),
                   [&](const HttpResult&) { calledOn = std::this_thread::get_id(); });
  // Leaves the worker ample time to finish, so a result delivered without a frame would show up in
  // the two checks below.
  WaitWithoutFrames(200ms);
  EXPECT_FALSE(pending.isDone());
  EXPECT_FALSE(calledOn);
  ASSERT_TRUE(RunUntilDone(engine, pending));
  EXPECT_EQ(calledOn, std::this_thread::get_id());
  EXPECT_EQ(pending.value().body, "hello, cactus");
}

TEST_F(HttpClientTest, FinishedWorkersAreJoined) {
  std::vector<Completion<HttpResult>> pending;
  for (int i = 0; i < 4; ++i) pending.push_back(client().Get(server.Url("/hello"), Quick()));
  for (auto& p : pending) ASSERT_TRUE(RunUntilDone(engine, p));
  // A result can be delivered before its worker is joined, so frames go on until the count drops
  // to zero.
  auto limit = std::chrono::steady_clock::now() + 10s;
  while (client().workerCount() > 0 && std::chrono::steady_clock::now() < limit) engine.Frame(0);
  EXPECT_EQ(client().workerCount(), 0u);
}

// Starts a coroutine that waits for the answer; url must be set before Start runs, and answer
// stays empty until the coroutine resumes.
class ConfigReader : public Component {
 public:
  std::string url;
  std::optional<HttpResult> answer;
  void Start() override { StartCoroutine(Read()); }

 private:
  Coroutine Read() { answer = co_await Engine::current().Get<HttpClient>().Get(url); }
};

TEST_F(HttpClientTest, CoroutineAwaitsTheAnswer) {
  auto* reader = GameObject::Create("JudgeServer")->AddComponent<ConfigReader>();
  reader->url = server.Url("/config.json");
  auto limit = std::chrono::steady_clock::now() + 10s;
  while (!reader->answer && std::chrono::steady_clock::now() < limit) {
    engine.Frame(1.0 / 60);
    std::this_thread::yield();
  }
  ASSERT_TRUE(reader->answer);
  EXPECT_EQ(reader->answer->body, R"({"game":"PricklyRoam"})");
}

// The engine may end while a transfer hangs or while its result waits in the main-loop queue:
// the worker is cut off and joined, and nothing is delivered to a world that has gone.
TEST(HttpClientShutdown, EngineEndingMidRequestDeliversNothing) {
  SilentServer silent;
  for (std::string url :
       {silent.Url("/"), "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"}) {
    bool delivered = false;
    std::optional<Completion<HttpResult>> outliving;
    auto started = std::chrono::steady_clock::now();
    {
      Engine engine;
      HttpOptions patient;
      patient.readTimeout = 60s;
      outliving =
          engine.Get<HttpClient>().Get(url, patient, [&](const HttpResult&) { delivered = true; });
      // No frame runs after the request: a refused connection can be answered at once, and a
      // frame would then rightly deliver it. What is asked here is the engine ending first.
      WaitWithoutFrames(50ms);
    }
    EXPECT_FALSE(delivered) << url;
    EXPECT_FALSE(outliving->isDone()) << url;
    // Far below the read timeout: the hanging transfer was cut, not waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s) << url;
  }
}

// Quitting while the request is still connecting (the server's accept queue is full, so the
// attempt hangs) ends the engine at once instead of waiting out the connection timeout.
TEST(HttpClientShutdown, EngineEndingWhileConnectingDoesNotWaitForTheConnection) {
  SilentServer full(0);
  testing::Connection filler(full.port());
  bool delivered = false;
  std::optional<Engine> engine(std::in_place);
  HttpOptions patient;
  patient.connectTimeout = 30s;
  engine->Get<HttpClient>().Get(full.Url("/"), patient, [&](const HttpResult&) { delivered = true; });
  engine->Frame(0);
  WaitWithoutFrames(100ms);
  auto ending = std::chrono::steady_clock::now();
  engine.reset();
  const auto shutdown = std::chrono::steady_clock::now() - ending;
  EXPECT_FALSE(delivered);
  EXPECT_LT(shutdown, 10s) << "far below the 30 s connection timeout";
}

}  // namespace
}  // namespace engine
