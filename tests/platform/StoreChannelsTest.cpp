/*
 * Checks three store components against fakes that record the calls they receive and give chosen
 * answers or failures. Two of the components start their service by themselves, one at creation
 * and one at its first frame, so a fake meant to see that start is installed before the component
 * is made. Both also need the consent kept in the preference "Privary", and log a line instead of
 * starting without it. The third is built from a template and is reached through the message queue
 * by its object name, or directly. Results are read from the recorded calls, the captured log and
 * the engine's quit flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/StartupTestSupport.h"
#include "platform/config/Settings.h"
#include "platform/device/HYKBChannel.h"
#include "platform/device/HuaWeiAccount.h"
#include "platform/device/HykbClient.h"
#include "platform/device/XiaomiLogin.h"
#include "support/RecordingBridge.h"

using engine::LogLevel;
using startuptest::Step;
using test_support::RecordingBridge;

namespace {

// A store client that keeps the start's arguments and its listener, and
// answers the account calls as told.
class RecordingHykb : public HykbClient {
 public:
  static RecordingHykb& Install() {
    auto client = std::make_unique<RecordingHykb>();
    // The reference is taken before the move, because the pointer is empty afterwards. The object
    // itself stays where it is on the heap, so the reference holds for as long as the installed
    // client lives.
    RecordingHykb& ref = *client;
    HykbClient::Install(std::move(client));
    return ref;
  }
  void InitAntiAddiction(const std::string& gameId, int orientation, StartListener l) override {
    calls.push_back("init " + gameId + " " + std::to_string(orientation));
    // Kept so that a test can answer the start whenever it likes, even after the component is
    // gone.
    listener = std::move(l);
  }
  bool HasCurrentUser() override { return loggedIn; }
  void Login() override { calls.push_back("login"); }
  void SwitchAccount() override { calls.push_back("switch"); }
  void GetUser(std::function<void(const User*)> answer) override {
    calls.push_back("get user");
    // Answers at once, inside the call, with no user, so the channel's callback has to cope with
    // null.
    answer(nullptr);
  }
  void Logout() override { calls.push_back("logout"); }

  std::vector<std::string> calls;
  StartListener listener;
  bool loggedIn = false;
};

// Creates an object holding just this component. Whatever the component does on being added has
// already happened when the pointer comes back.
template <class T>
T* Make(const char* name) {
  return engine::GameObject::Create(name)->AddComponent<T>();
}

}  // namespace

TEST(HYKBChannelTest, StartsThePlayTimeServiceWithTheGameIdAndQuitsOnItsTwoCodes) {
  struct Case {
    int code;
    bool quits;
  };
  // 2004 lies between the two quitting codes, so a range check from 2003 to 2005 would fail here.
  const Case cases[] = {{2005, true}, {2003, true}, {1, false}, {2004, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Each row starts from a fresh engine. Without this the quit request made by 2005 would still
    // be set when code 1 expects none.
    engine::ResetForTests();
    engine::PlayerPrefs::SetInt("Privary", 1);
    // The id has a leading zero, which must survive up to the init call below: reading it as a
    // number would turn "04217" into "4217".
    ASSERT_TRUE(Settings::Apply("hykb.game_id=04217"));
    RecordingHykb& client = RecordingHykb::Install();
    Make<HYKBChannel>("Channel");
    EXPECT_TRUE(client.calls.empty());  // it starts at its first run
    Step();
    ASSERT_EQ(client.calls, (std::vector<std::string>{"init 04217 " + std::to_string(HykbClient::kScreenLandscape)}));
    engine::LogCapture log;
    client.listener.onFailed(c.code, "minor out of time");
    EXPECT_EQ(engine::Engine::quitRequested(), c.quits);
    // The failure text is logged just when the game goes on; a quitting code leaves this line out.
    EXPECT_EQ(log.Contains(LogLevel::Info, "hykb防成谜SDK登录失败：minor out of time"), !c.quits);
    // Success does nothing.
    client.listener.onSucceed(HykbClient::User{"u1", "Nim"});
  }
}

// No client is installed here, so the default one answers. Its failure carries no quitting code
// and takes the path that logs the message and continues.
TEST(HYKBChannelTest, OnTheDesktopTheStartFailsAsNotAvailableAndTheGameGoesOn) {
  engine::PlayerPrefs::SetInt("Privary", 1);
  engine::LogCapture log;
  Make<HYKBChannel>("Channel");
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "hykb防成谜SDK登录失败：not available"));
  EXPECT_FALSE(engine::Engine::quitRequested());
}

TEST(HYKBChannelTest, AnAnswerArrivingAfterTheStartUpSceneIsGoneStillQuits) {
  engine::PlayerPrefs::SetInt("Privary", 1);
  RecordingHykb& client = RecordingHykb::Install();
  HYKBChannel* channel = Make<HYKBChannel>("Channel");
  Step();
  // The step after Destroy lets the removal take effect before the answer comes. The listener
  // therefore must not depend on the channel object still existing.
  engine::Destroy(channel->gameObject());
  Step();
  ASSERT_TRUE(client.listener.onFailed);
  client.listener.onFailed(2005, "out of play time");
  EXPECT_TRUE(engine::Engine::quitRequested());
}

// The consent preference is not set in this test, and even after a frame the client has received
// no call.
TEST(HYKBChannelTest, BeforeConsentTheServiceIsNotStarted) {
  RecordingHykb& client = RecordingHykb::Install();
  engine::LogCapture log;
  Make<HYKBChannel>("Channel");
  Step();
  EXPECT_TRUE(client.calls.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "HYKBChannel: the privacy terms are not agreed"));
}

// Consent is not set and no frame is run, so these operations work without the service having been
// started.
TEST(HYKBChannelTest, AccountOperationsForwardToTheLoginLibrary) {
  RecordingHykb& client = RecordingHykb::Install();
  HYKBChannel* channel = Make<HYKBChannel>("Channel");
  channel->DoLogin();
  client.loggedIn = true;
  channel->DoLogin();  // somebody is logged in: no second login
  channel->DoSwitchAccount();
  channel->GetUser();
  channel->Logout();
  EXPECT_EQ(client.calls, (std::vector<std::string>{"login", "switch", "get user", "logout"}));
}

// The expected level is Error for all three texts, the success message included.
TEST(HYKBChannelTest, TheLoginLibrarysListenersLogTheirTexts) {
  engine::LogCapture log;
  HykbInitListener init;
  HykbUserListener user;
  init.OnSucceed();
  init.OnFailed("bad key");
  user.OnLoginFailed(1003, "cancelled");
  const std::vector<std::string> expected = {"hykb登录SDK:初始化成功", "hykb登录SDK初始化失败bad key",
                                             "hykb登录失败:code:1003 -message:cancelled"};
  ASSERT_EQ(log.Lines().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log.Lines()[i].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[i].text, expected[i]);
  }
}

namespace {

// The receiver with its hidden sign-in page, as the start-up scene has it.
class HuaWeiAccountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The field "login" refers to the child by its name, and the child starts inactive. The tests
    // therefore begin with the sign-in page hidden.
    const nlohmann::json doc = nlohmann::json::parse(R"({"name": "Receiver",
      "components": [{"type": "HuaWeiAccount", "fields": {"login": {"ref": "Login"}}}],
      "children": [{"name": "Login", "active": false}]})");
    auto scene = engine::Template::FromJson(doc, "account test");
    // A failed assertion leaves SetUp here, before the null scene or root would be dereferenced
    // below.
    ASSERT_TRUE(scene && scene->root());
    account = engine::Instantiate(scene->root())->GetComponent<HuaWeiAccount>();
    // The page is taken from the instantiated copy, not from the template, so its active state is
    // the one the component changes.
    page = account->transform()->GetChild(0)->gameObject();
  }
  engine::GameObject* page = nullptr;
  HuaWeiAccount* account = nullptr;
};

}  // namespace

// The template calls the object "Receiver", so the component has renamed it and moved it to the
// kept-alive scene by the time SetUp ends. Messages are addressed to that new name.
TEST_F(HuaWeiAccountTest, TheStoreFindsItByNameAcrossSceneLoads) {
  EXPECT_EQ(account->gameObject()->name(), "HuaWeiAccount");
  EXPECT_EQ(account->gameObject()->scene().name(), engine::SceneManager::keptAliveScene().name());
  engine::MessageQueue::Post("HuaWeiAccount", "QuitGame");
  // The posted message is delivered during the frame, not by Post itself.
  Step();
  EXPECT_TRUE(engine::Engine::quitRequested());
}

TEST_F(HuaWeiAccountTest, OnlyTheTwoLoginFailuresQuitAndShowTheSignInPage) {
  struct Case {
    const char* message;
    bool quits;
  };
  // The two harmless messages must stay ahead of "8" and "2012", because the quit flag is not
  // reset between rows and stays set once a row has quit.
  const Case cases[] = {{"7021", false}, {"", false}, {"8", true}, {"2012", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Hides the page that the previous row may have shown, so that "2012" has to show it again
    // itself.
    page->SetActive(false);
    account->LoginFail(c.message);
    EXPECT_EQ(engine::Engine::quitRequested(), c.quits);
    EXPECT_EQ(page->activeSelf(), c.quits);
  }
}

TEST_F(HuaWeiAccountTest, TheCallbacksThatChangeNothingComeByName) {
  page->SetActive(true);
  for (const char* method : {"PlayerIsNotAdult", "InitSuccess", "DischargeRate"})
    engine::MessageQueue::Post("HuaWeiAccount", method);
  engine::MessageQueue::Post("HuaWeiAccount", "LoginFail", "7021");
  // The capture opens before the frame that delivers the four messages, so a line written by one
  // of them, or a complaint about an unknown method, would be seen.
  engine::LogCapture log;
  Step();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(engine::Engine::quitRequested());
  EXPECT_TRUE(page->activeSelf());
}

TEST_F(HuaWeiAccountTest, LoginWithoutABridgeLogsAndLeavesThePageUp) {
  page->SetActive(true);
  engine::LogCapture log;
  account->Login();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "HuaWeiAccount: no account bridge; cannot sign in"));
  EXPECT_TRUE(page->activeSelf());
}

TEST_F(HuaWeiAccountTest, LoginSignsInSilentlyThenHidesThePage) {
  RecordingBridge& fake = RecordingBridge::Install();
  // The class handle is moved out of the lookup result into the account, which then uses it for
  // its calls.
  account->SetAccountBridge(std::move(android::AndroidBridge::FindClass("com.example.hw.Account").handle));
  page->SetActive(true);
  account->Login();
  EXPECT_EQ(fake.CallTexts(), (std::vector<std::string>{"com.example.hw.Account.silentSignInByHwId()"}));
  EXPECT_FALSE(page->activeSelf());

  // A failed sign-in is logged and the page stays for another try.
  fake.Fail("com.example.hw.Account", "silentSignInByHwId", "api unavailable");
  page->SetActive(true);
  engine::LogCapture log;
  account->Login();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "HuaWeiAccount[silentSignInByHwId] error: api unavailable"));
  EXPECT_TRUE(page->activeSelf());
}

namespace {

// The member initialisers install the bridge and the input while the fixture is constructed,
// before SetUp and the test body, so both are in place when a test creates the component.
class XiaomiLoginTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::SetInt("Privary", 1); }
  RecordingBridge& fake = RecordingBridge::Install();
  std::shared_ptr<engine::ScriptedInput> input = engine::ScriptedInput::Install();
};

}  // namespace

TEST_F(XiaomiLoginTest, InitialisesTheBridgeAndHandsItTheBackKeyEachFrameItIsHeld) {
  XiaomiLogin* login = Make<XiaomiLogin>("Store login");
  EXPECT_EQ(login->gameObject()->name(), "XiaomiLogin");
  EXPECT_EQ(login->gameObject()->scene().name(), engine::SceneManager::keptAliveScene().name());
  // No frame has run yet: Init is called while the component is being added.
  EXPECT_EQ(fake.CallTexts(), (std::vector<std::string>{"com.vemb.xiaomi.XiaoMiBridge.Init(<activity>)"}));

  Step(2);
  input->KeyDown(engine::KeyCode::Escape);
  Step(3);
  input->KeyUp(engine::KeyCode::Escape);
  Step(2);
  // Of the seven frames, the key is down in the middle three, giving three calls. A handler
  // reacting to the press alone would give one.
  EXPECT_EQ(fake.CallsOf("setExitClickListener").size(), 3u);
  EXPECT_TRUE(fake.CallsOf("setExitClickListener")[0].args.empty());
}

TEST_F(XiaomiLoginTest, WithoutAnActivityThereIsNoBridgeAndTheBackKeyDoesNothing) {
  // Must come before the component is made, since the activity is asked for at creation. Without
  // one, not even the bridge class is looked up.
  fake.SetNoActivity();
  XiaomiLogin* login = Make<XiaomiLogin>("Store login");
  EXPECT_FALSE(login->hasBridge());
  EXPECT_TRUE(fake.lookups().empty());
  input->KeyDown(engine::KeyCode::Escape);
  Step(3);
  EXPECT_TRUE(fake.calls().empty());
}

TEST_F(XiaomiLoginTest, FailedCallsAreLoggedWithTheObjectsName) {
  // Both failures are set before creation. A failed Init does not drop the bridge, as the back key
  // still leads to the second call and its own error line.
  fake.Fail(XiaomiLogin::BridgeClass, "Init", "no store app");
  fake.Fail(XiaomiLogin::BridgeClass, "setExitClickListener", "detached");
  engine::LogCapture log;
  Make<XiaomiLogin>("Store login");
  input->KeyDown(engine::KeyCode::Escape);
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "XiaomiLogin[Init] error: no store app"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "XiaomiLogin[setExitClickListener] error: detached"));
}

TEST_F(XiaomiLoginTest, BeforeConsentTheBridgeIsNotStarted) {
  // Takes back the consent given in SetUp before the component reads it. The object is renamed all
  // the same.
  engine::PlayerPrefs::SetInt("Privary", 0);
  engine::LogCapture log;
  XiaomiLogin* login = Make<XiaomiLogin>("Store login");
  EXPECT_EQ(login->gameObject()->name(), "XiaomiLogin");
  EXPECT_TRUE(fake.lookups().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "XiaomiLogin: the privacy terms are not agreed"));
}

// Uses a plain test instead of the fixture, so no recording bridge is installed and the class
// lookup takes the desktop path.
TEST(XiaomiLoginDesktopTest, TheDesktopHasNoStoreBridge) {
  engine::PlayerPrefs::SetInt("Privary", 1);
  engine::LogCapture log;
  XiaomiLogin* login = Make<XiaomiLogin>("Store login");
  EXPECT_FALSE(login->hasBridge());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "not on Android: com.vemb.xiaomi.XiaoMiBridge"));
}
