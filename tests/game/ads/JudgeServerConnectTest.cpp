/*
 * Runs the network selection against a real HTTP server on the loopback interface and checks which
 * adapter object it switches on and which reason it logs. A test serves a record, points the
 * selection at the server with StartSelection, lets AwaitChoice run frames until one adapter
 * object is active, and then compares the outcome with ExpectChoice. The second network is chosen
 * only when a valid record for this game names it exactly in the field for the device language;
 * the failures tried here lead to the first network. The last test takes the same objects from a
 * scene file and follows the adapter across a scene change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "tests/engine/net/LoopbackServers.h"
#include "tests/engine/platform/ScopedEnvironment.h"
#include "tests/engine/support/LogCapture.h"
#include "ConfigServer.h"
#include "engine/EngineComponents.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/res/AssetLocator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterGameComponents.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/GoogleAdManager.h"
#include "game/ads/PangolinController.h"
#include "sdk/second/Kit.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/ads/JudgeServerConnect.h"

namespace game::testing {
namespace {

// The development configuration server on a free loopback port, serving one record file.
class LoopbackConfigServer {
 public:
  explicit LoopbackConfigServer(const std::string& record, bool hang = false) {
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string; each
    // server gets a folder of its own and tests running side by side do not share a record.
    std::string pattern = (std::filesystem::temp_directory_path() / "prickly-ads-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    file_ = folder_ / "record.json";
    // The temporary stream closes at the end of this statement, so the whole record is on disk
    // before the server starts.
    std::ofstream(file_, std::ios::binary) << record;
    Start({.file = file_.string(), .hang = hang});
  }
  // A server whose record file cannot be read: it answers 500.
  static std::unique_ptr<LoopbackConfigServer> Broken() {
    // The file is removed only after the server is up, so the failure happens while answering a
    // request and not at start-up.
    auto server = std::make_unique<LoopbackConfigServer>("{}");
    std::filesystem::remove(server->file_);
    return server;
  }
  // The order matters: Stop lets Serve return, the join waits for the thread that uses `server_`,
  // and only then are the files removed. Destroying a thread that is still joinable would end the
  // process. The error code keeps a failed removal from throwing out of the destructor.
  ~LoopbackConfigServer() {
    if (server_) server_->Stop();
    if (serving_.joinable()) serving_.join();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  void Start(adconfig::ServerOptions options) {
    // Port 0 makes the system pick a free port, and Bind returns the number it got. Binding
    // happens before the thread starts, so Address() is valid as soon as the constructor returns.
    options.port = 0;
    options.quiet = true;
    server_ = std::make_unique<adconfig::ConfigServer>(options);
    std::string error;
    port_ = server_->Bind(error);
    EXPECT_GT(port_, 0) << error;
    serving_ = std::thread([this] { server_->Serve(); });
  }

  std::filesystem::path folder_, file_;
  std::unique_ptr<adconfig::ConfigServer> server_;
  std::thread serving_;
  int port_ = -1;
};

// The arguments are pasted in as raw JSON, so a text value must bring its own quotes: kFirst gives
// "AdMob" as a string, while a plain 1 gives a number. The iOS fields always name the first
// network.
std::string Record(const std::string& game, const std::string& cn, const std::string& en) {
  return R"({"id":"7","game":)" + game + R"(,"type_ios_cn":"AdMob","type_android_cn":)" + cn +
         R"(,"type_ios_en":"AdMob","type_android_en":)" + en + "}";
}
const std::string kThisGame = "\"PricklyRoam\"";
const std::string kSecond = "\"穿山甲\"";
const std::string kFirst = "\"AdMob\"";

class JudgeServerConnectTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  JudgeServerConnect* selection = nullptr;
  engine::GameObject* google = nullptr;
  engine::GameObject* pangle = nullptr;
  test_support::LogCapture log;

  // The checks read the captured log. Verbosity is set outside the fixture's own objects, so
  // TearDown switches it off again for the tests that follow.
  void SetUp() override { engine::log::SetVerbose(true); }
  void TearDown() override { engine::log::SetVerbose(false); }

  // The loading scene's objects: the selection with its two adapter objects, both inactive.
  void StartSelection(const std::string& serverAddress, const std::string& language) {
    engine.Get<engine::Settings>().Override(JudgeServerConnect::kServerSetting, serverAddress);
    engine.Get<engine::SystemLanguage>().SetOverride(language);
    engine::GameObject* root = engine::GameObject::Create("AdNetworks");
    google = engine::GameObject::Create("Google", root);
    pangle = engine::GameObject::Create("Pangle", root);
    // Both start inactive so that either one becoming active marks the decision. They carry no
    // adapter component here, so switching one on starts no ad kit.
    google->SetActive(false);
    pangle->SetActive(false);
    selection = root->AddComponent<JudgeServerConnect>();
    selection->google = google;
    selection->pangle = pangle;
  }
  // Looks at the objects and not at `useADType`, which already reads as the first network before
  // any answer has come.
  bool Decided() const { return google->activeSelf() || pangle->activeSelf(); }
  // The answer travels in real time; frames run on a frozen clock until the choice is made.
  void AwaitChoice() {
    // Frames of length 0 keep the selection's own time limit from running out while the answer is
    // on its way; the ten real seconds only stop a test that would otherwise hang.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Decided() && std::chrono::steady_clock::now() < limit) {
      engine.Frame(0);
      std::this_thread::yield();
    }
    // A fatal failure returns from this helper only, so the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(Decided());
  }
  void ExpectChoice(ADType network) {
    EXPECT_EQ(selection->useADType, network);
    EXPECT_EQ(google->activeSelf(), network == ADType::Admob);
    EXPECT_EQ(pangle->activeSelf(), network == ADType::Pangle);
    // Exactly one decision may have been logged since the capture began, so a test that makes two
    // choices must clear the log between them.
    EXPECT_EQ(log.Count("ad network: "), 1) << log.text();
    EXPECT_TRUE(log.Contains(std::string("ad network: ") + ADTypeName(network) + " (")) << log.text();
  }
};

struct Row {
  const char* name;
  std::string record;
  const char* language;
  ADType network;
  const char* reason;  // part of the logged reason
};

// Lets GoogleTest show a row by its name in failure messages instead of dumping the bytes of the
// struct.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Row names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

class DecisionTable : public JudgeServerConnectTest, public ::testing::WithParamInterface<Row> {};

TEST_P(DecisionTable, ChoosesTheNetworkOnceTheServerAnswers) {
  const Row& row = GetParam();
  LoopbackConfigServer server(row.record);
  StartSelection(server.Address(), row.language);
  AwaitChoice();
  ExpectChoice(row.network);
  EXPECT_TRUE(log.Contains(row.reason)) << log.text();
}

// "zh" reads type_android_cn and "en" reads type_android_en; the value must equal the second
// network's name exactly, so a leading or trailing space gives the first network. ValueMissing has
// that name in the Chinese field only, which shows that the other language's field is not
// borrowed. In the rows for a wrong or missing game the fields name the second network, so only
// the game check can explain the result. In TooLarge the filler alone is as long as the limit, so
// the record around it goes over.
INSTANTIATE_TEST_SUITE_P(
    Records, DecisionTable,
    ::testing::Values(
        Row{"ChineseSecondNetwork", Record(kThisGame, kSecond, kFirst), "zh", ADType::Pangle,
            "(server answer: type_android_cn is \"穿山甲\" for the device language Chinese)"},
        Row{"ChineseFirstNetwork", Record(kThisGame, kFirst, kSecond), "zh", ADType::Admob,
            "type_android_cn is \"AdMob\""},
        Row{"EnglishSecondNetwork", Record(kThisGame, kFirst, kSecond), "en", ADType::Pangle,
            "type_android_en is \"穿山甲\" for the device language English"},
        Row{"EnglishFirstNetwork", Record(kThisGame, kSecond, kFirst), "en", ADType::Admob,
            "type_android_en is \"AdMob\""},
        Row{"LowerCaseAdmob", Record(kThisGame, kSecond, "\"admob\""), "en", ADType::Admob, "\"admob\""},
        Row{"LeadingSpace", Record(kThisGame, "\" 穿山甲\"", kFirst), "zh", ADType::Admob, "\" 穿山甲\""},
        Row{"TrailingSpace", Record(kThisGame, kFirst, "\"穿山甲 \""), "en", ADType::Admob, "\"穿山甲 \""},
        Row{"ValueMissing", R"({"game":"PricklyRoam","type_android_cn":"穿山甲"})", "en", ADType::Admob,
            "type_android_en is missing"},
        Row{"ValueNotAText", Record(kThisGame, "1", "1"), "zh", ADType::Admob, "type_android_cn is missing"},
        Row{"IosFieldsHaveNoEffect",
            R"({"game":"PricklyRoam","type_ios_cn":"穿山甲","type_ios_en":"穿山甲",)"
            R"("type_android_cn":"AdMob","type_android_en":"AdMob"})",
            "zh", ADType::Admob, "type_android_cn is \"AdMob\""},
        Row{"AnotherGamesRecord", Record("\"CactusGarden\"", kSecond, kSecond), "zh", ADType::Admob,
            "(fallback: the record is for game \"CactusGarden\", not PricklyRoam)"},
        Row{"GameInAnotherCase", Record("\"pricklyroam\"", kSecond, kSecond), "en", ADType::Admob,
            "fallback: the record is for game \"pricklyroam\""},
        Row{"NoGameMember", R"({"type_android_cn":"穿山甲","type_android_en":"穿山甲"})", "en", ADType::Admob,
            "fallback: the record is for game missing"},
        Row{"NotJson", "<html>maintenance</html>", "zh", ADType::Admob, "(fallback: the answer is not a JSON object)"},
        Row{"JsonButNoObject", R"(["穿山甲"])", "zh", ADType::Admob, "fallback: the answer is not a JSON object"},
        Row{"TruncatedJson", R"({"game":"PricklyRoam","type_android_cn":"穿山)", "zh", ADType::Admob,
            "fallback: the answer is not a JSON object"},
        Row{"TooLarge",
            Record(kThisGame, kSecond, "\"" + std::string(JudgeServerConnect::kMaxAnswerBytes, 'x') + "\""), "zh",
            ADType::Admob, "the answer is larger than 16384 bytes"}),
    RowName);

TEST_F(JudgeServerConnectTest, AServerThatIsDownLeavesTheFirstNetwork) {
  const std::string address = "http://127.0.0.1:" + std::to_string(engine::testing::ClosedPort());
  StartSelection(address, "zh");
  AwaitChoice();
  ExpectChoice(ADType::Admob);
  // Stops at "no answer: " because the text after it comes from the network layer and may differ
  // between systems.
  EXPECT_TRUE(log.Contains("(fallback: " + address + "/v1/adconfig/7: no answer: ")) << log.text();
}

TEST_F(JudgeServerConnectTest, AnHttpErrorLeavesTheFirstNetwork) {
  auto broken = LoopbackConfigServer::Broken();
  StartSelection(broken->Address(), "zh");
  AwaitChoice();
  ExpectChoice(ADType::Admob);
  EXPECT_TRUE(log.Contains("the server answered HTTP 500")) << log.text();

  LoopbackConfigServer server(Record(kThisGame, kSecond, kSecond));
  // The first selection must be gone before another starts, because a second one beside it
  // destroys its own object. The log is cleared since ExpectChoice accepts a single decision line.
  engine::GameObject::Destroy(&selection->gameObject());
  engine.Frame(0);
  log.Clear();
  // The selection appends its own path to the setting, so the request goes to
  // /elsewhere/v1/adconfig/7, which the server does not know.
  StartSelection(server.Address() + "/elsewhere", "zh");  // the record is not at this path
  AwaitChoice();
  ExpectChoice(ADType::Admob);
  EXPECT_TRUE(log.Contains("the server answered HTTP 404")) << log.text();
}

TEST_F(JudgeServerConnectTest, AServerThatNeverAnswersCountsAsFailedAfterTheTimeLimit) {
  LoopbackConfigServer server(Record(kThisGame, kSecond, kSecond), /*hang=*/true);
  StartSelection(server.Address(), "zh");
  // Stops at 4.9 s, just short of the 5 s limit, and the next run goes on to 5.1 s. The record
  // names the second network for both languages, so the first network can only come from the
  // fallback.
  engine.RunFor(JudgeServerConnect::kAnswerTimeoutSeconds - 0.1);
  EXPECT_FALSE(Decided()) << "still waiting";
  EXPECT_EQ(JudgeServerConnect::ChosenNetwork(), ADType::Admob) << "reads the default meanwhile";
  engine.RunFor(0.2);
  ASSERT_TRUE(Decided());
  ExpectChoice(ADType::Admob);
  EXPECT_TRUE(log.Contains("(fallback: no answer from " + server.Address() + "/v1/adconfig/7 within 5 s)"))
      << log.text();
}

TEST_F(JudgeServerConnectTest, ALanguageOtherThanChineseReadsTheOtherLanguagesField) {
  engine::testing::ScopedEnvironment environment;
  // Set before the selection starts so that the device language comes from the environment. The
  // two fields name different networks, so the choice shows which one was read: Japanese is not
  // Chinese and takes type_android_en.
  environment.Set("LANGUAGE", "ja_JP.UTF-8");
  LoopbackConfigServer server(Record(kThisGame, kFirst, kSecond));
  StartSelection(server.Address(), "");
  AwaitChoice();
  ExpectChoice(ADType::Pangle);
  EXPECT_TRUE(log.Contains("type_android_en is \"穿山甲\" for the device language Japanese")) << log.text();
}

TEST_F(JudgeServerConnectTest, ASecondSelectionDestroysItsOwnObjectAndAsksNothing) {
  LoopbackConfigServer server(Record(kThisGame, kSecond, kSecond));
  StartSelection(server.Address(), "zh");
  JudgeServerConnect* first = selection;
  AwaitChoice();
  engine::GameObject* copyRoot = engine::GameObject::Create("AdNetworks copy");
  copyRoot->AddComponent<JudgeServerConnect>();
  // Made before the frame in which the copy destroys its object, so that it can be seen turning
  // empty.
  engine::Ref<engine::GameObject> copy(copyRoot);
  engine.Frame(0);
  EXPECT_FALSE(copy);
  EXPECT_EQ(JudgeServerConnect::_judgeServerConnect.get(), first);
  EXPECT_EQ(log.Count("ad network: "), 1);
}

// The objects the loading scene holds for advertising, read from a scene file as the game does.
TEST_F(JudgeServerConnectTest, TheSceneFilesAdapterObjectIsSwitchedOnAndOutlivesTheScene) {
  engine::RegisterEngineComponents();
  RegisterGameComponents();
  // Only the second kit is configured, since this record makes the selection choose that network.
  // It is done before the scene loads, because the adapter starts work once it is switched on.
  sdk::second::Kit::Current().Configure([] {
    sdk::sim::KitSettings s = sdk::second::Kit::DefaultSettings();
    s.deliveryThread = sdk::sim::DeliveryThread::Main;
    return s;
  }());
  LoopbackConfigServer server(Record(kThisGame, kSecond, kFirst));
  engine.Get<engine::Settings>().Override(JudgeServerConnect::kServerSetting, server.Address());
  engine.Get<engine::SystemLanguage>().SetOverride("zh");
  auto files = engine::AssetLocator::FromFolders({PRICKLY_TEST_FIXTURES "/ads"});
  engine.scenes().SetBuildList({"Start", "Next"});
  engine.scenes().SetSource(std::make_shared<engine::JsonSceneSource>(files));
  engine.scenes().LoadScene("Start");
  engine.Frame(0);
  // Fills the fixture's members from the loaded scene in place of StartSelection, so that
  // AwaitChoice and ExpectChoice work on the scene's own objects.
  selection = JudgeServerConnect::_judgeServerConnect.get();
  ASSERT_TRUE(selection);
  google = selection->google.get();
  pangle = selection->pangle.get();
  ASSERT_TRUE(google && pangle) << "both references resolve";
  // The scene holds both adapter objects inactive, and an adapter registers itself only once its
  // object is switched on.
  EXPECT_EQ(GoogleAdManager::_googleAdManager.get(), nullptr) << "no adapter exists before the choice";
  EXPECT_EQ(PangolinController::_pangolinController.get(), nullptr);
  AwaitChoice();
  ExpectChoice(ADType::Pangle);
  PangolinController* adapter = PangolinController::_pangolinController.get();
  ASSERT_TRUE(adapter);
  EXPECT_EQ(GoogleAdManager::_googleAdManager.get(), nullptr);

  engine.scenes().LoadScene("Next");
  engine.Frame(0);
  engine.Frame(0);
  EXPECT_EQ(engine.scenes().activeScene().name(), "Next");
  // Comparing the pointer shows that the same adapter lives on, not that a new one took its place.
  EXPECT_EQ(PangolinController::_pangolinController.get(), adapter) << "the adapter survives the scene change";
  EXPECT_EQ(JudgeServerConnect::_judgeServerConnect.get(), selection);
  // Unlike the adapter, the facade belongs to its scene: the level name "7" tells the one from
  // "Next" apart from the one before it.
  ASSERT_TRUE(AdMiddleware::_adMiddleware);
  EXPECT_EQ(AdMiddleware::_adMiddleware->levelName, "7") << "the new scene's facade answers";
}

}  // namespace
}  // namespace game::testing
