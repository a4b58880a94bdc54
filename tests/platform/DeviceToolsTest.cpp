/*
 * Checks how a component binds to a Java class on Android, asks for permissions and supplies a
 * device id, with a recording bridge in place of the platform. Answers and failures are scripted
 * on the bridge first; creating the object then triggers the bind, and Step triggers the level and
 * permission checks. The tests compare the recorded calls and the log with what is expected. The
 * stored consent value, the bridge and the static KvAndroidTools::ins are shared, so consent and
 * scripts have to be in place before the object is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/StartupTestSupport.h"
#include "platform/device/KvAndroidTools.h"
#include "support/RecordingBridge.h"

using android::Result;
using engine::LogLevel;
using startuptest::Step;
using test_support::RecordingBridge;

namespace {

constexpr const char* kBridge = KvAndroidTools::BridgeClass;
constexpr const char* kPhone = "android.permission.READ_PHONE_STATE";
constexpr const char* kAudio = "android.permission.RECORD_AUDIO";

// The tools as a scene object holds them, on an object called `name` with
// one child.
engine::GameObject* MakeToolsObject(const std::vector<std::string>& permissions, const char* name) {
  // The brace depth matters to nlohmann::json: a list of pairs that start with a string becomes an
  // object, and the extra level around it makes components and children arrays of one object each.
  const nlohmann::json doc = {
      {"name", name},
      {"components", {{{"type", "KvAndroidTools"}, {"fields", {{"permissions", permissions}}}}}},
      {"children", {{{"name", "Part"}}}}};
  auto scene = engine::Template::FromJson(doc, "device tools test");
  EXPECT_TRUE(scene && scene->root());
  return engine::Instantiate(scene->root());
}

// The object's name matters to callers: it is passed to bind and opens some of the logged error
// lines, so the tests expect to find Tools there.
KvAndroidTools* MakeTools(const std::vector<std::string>& permissions) {
  return MakeToolsObject(permissions, "Tools")->GetComponent<KvAndroidTools>();
}

class DeviceToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The key must be spelled exactly as here. 1 stands for terms agreed to, and without it
    // nothing is bound or asked.
    engine::PlayerPrefs::SetInt("Privary", 1);
    // 23 is the lowest level at which permissions are checked; a test can replace the answer
    // before it calls Step.
    fake.Answer(kBridge, "getAndroidSDKInt", Result::Ok(23));
  }
  // Installed by the member's initializer, which runs before SetUp scripts its first answer.
  RecordingBridge& fake = RecordingBridge::Install();
};

}  // namespace

TEST_F(DeviceToolsTest, BindsOnCreationAndAsksForTheWholeListWhenOneIsDenied) {
  // One-time answers are used up in order: the phone permission gets 0, granted, and the audio
  // permission -1, denied.
  fake.AnswerOnce("activity", "checkSelfPermission", Result::Ok(0));
  fake.AnswerOnce("activity", "checkSelfPermission", Result::Ok(-1));
  engine::LogCapture log;
  KvAndroidTools* tools = MakeTools({kPhone, kAudio});
  EXPECT_EQ(KvAndroidTools::ins.get(), tools);
  // Creation alone makes the bind call; the level and the permissions are not asked for until
  // Step.
  EXPECT_EQ(fake.CallTexts(), (std::vector<std::string>{"com.vemb.oaidsdk.OaidSDKBridge.bind(<activity>, \"Tools\")"}));
  Step();
  // The request names both permissions although the first was granted: one denial asks for the
  // whole list again.
  EXPECT_EQ(fake.CallTexts(), (std::vector<std::string>{
                                  "com.vemb.oaidsdk.OaidSDKBridge.bind(<activity>, \"Tools\")",
                                  "com.vemb.oaidsdk.OaidSDKBridge.getAndroidSDKInt()",
                                  "activity.checkSelfPermission(\"android.permission.READ_PHONE_STATE\")",
                                  "activity.checkSelfPermission(\"android.permission.RECORD_AUDIO\")",
                                  "activity.requestPermissions([\"android.permission.READ_PHONE_STATE\", "
                                  "\"android.permission.RECORD_AUDIO\"], 0)",
                              }));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "==============> result :0"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "==============> result :-1"));
  // Kept across scene loads.
  EXPECT_EQ(tools->gameObject()->scene().name(), engine::SceneManager::keptAliveScene().name());
}

// Built without the fixture, because each case needs a fresh world and bridge with a level of its
// own.
TEST(DeviceToolsCases, OnlyAnAnswerOfMinusOneRefusesAndOnlyAboveLevel22IsAnythingAsked) {
  struct Case {
    const char* what;
    int level;
    std::vector<int> answers;  // checkSelfPermission, in order
    int checks;                // how many were made
    bool requested;
  };
  const Case cases[] = {
      {"all granted", 23, {0, 0}, 2, false},
      {"an unexpected answer counts as granted", 30, {7, 0}, 2, false},
      {"the first denied stops the checks", 23, {-1, 0}, 1, true},
      {"level 22 asks for nothing", 22, {-1, -1}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset comes first, so that the consent and the bridge set up next belong to this case
    // and no earlier KvAndroidTools::ins is left to make the new object a second instance.
    engine::ResetForTests();
    engine::PlayerPrefs::SetInt("Privary", 1);
    RecordingBridge& bridge = RecordingBridge::Install();
    bridge.Answer(kBridge, "getAndroidSDKInt", Result::Ok(c.level));
    // Answers may be left over. With -1 and 0 the first denial ends the checks after one call, and
    // at level 22 neither answer is read.
    for (int answer : c.answers) bridge.AnswerOnce("activity", "checkSelfPermission", Result::Ok(answer));
    MakeTools({kPhone, kAudio});
    Step();
    EXPECT_EQ(static_cast<int>(bridge.CallsOf("checkSelfPermission").size()), c.checks);
    const auto requests = bridge.CallsOf("requestPermissions");
    ASSERT_EQ(requests.size(), c.requested ? 1u : 0u);
    if (c.requested) {
      // The arguments are the full list and the request code 0, even when a single check was made.
      EXPECT_EQ(requests[0].args, (std::vector<android::Value>{std::vector<std::string>{kPhone, kAudio}, 0}));
    }
  }
}

TEST_F(DeviceToolsTest, WithoutTheBridgeTheLevelReadsZeroAndNothingIsAsked) {
  // A class that is missing logs an error without a reason; a lookup that fails with an exception
  // logs a warning that names it.
  fake.MissingClass(kBridge);
  engine::LogCapture log;
  KvAndroidTools* tools = MakeTools({kPhone});
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[OaidSDKBridge] init sdk fail."));
  EXPECT_FALSE(tools->bound());
  // Zero is not above 22, which is why the permission in the list leads to no check.
  EXPECT_EQ(tools->getAndroidSDKInt(), 0);
  EXPECT_TRUE(fake.calls().empty());
  // Nothing to switch on or ask for an id; the engine's id stands in.
  tools->EnableDebug();
  EXPECT_TRUE(fake.calls().empty());
  EXPECT_EQ(tools->getDeviceId(), engine::SystemInfo::deviceUniqueIdentifier());
}

TEST_F(DeviceToolsTest, AFailedCheckIsLoggedAndCountsAsGranted) {
  fake.Answer(kBridge, "getAndroidSDKInt", Result::Ok(29));
  // The fourth argument is the full Java text, and that is what the log line carries. The failed
  // check gives no -1, so it does not lead to a request.
  fake.Fail("activity", "checkSelfPermission", "denied", "java.lang.SecurityException: denied");
  engine::LogCapture log;
  MakeTools({kPhone});
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "DataPersist error : java.lang.SecurityException: denied"));
  EXPECT_TRUE(fake.CallsOf("requestPermissions").empty());

  // A request that fails is logged the same way.
  fake.Fail("activity", "requestPermissions", "gone", "java.lang.IllegalStateException: gone");
  // Called directly, since the failed check above left nothing to request.
  KvAndroidTools::ins->RequestPermissions({kAudio});
  EXPECT_TRUE(log.Contains(LogLevel::Info, "DataPersist error : java.lang.IllegalStateException: gone"));
}

TEST_F(DeviceToolsTest, ASecondInstanceIsDestroyedWholeAndTheFirstStaysBound) {
  // The first instance has an empty list, so a permission check recorded later could come from the
  // second alone.
  KvAndroidTools* first = MakeTools({});
  Step();
  engine::GameObject* second = MakeToolsObject({kPhone}, "Later");
  // A Ref turns false once its object is destroyed, where a plain pointer would dangle. Both are
  // taken while the second object still exists, and the child's shows that the whole object goes,
  // not just the component.
  const engine::Ref<engine::GameObject> secondRoot(second);
  const engine::Ref<engine::GameObject> secondChild(second->transform()->GetChild(0)->gameObject());
  Step();
  EXPECT_FALSE(secondRoot);
  EXPECT_FALSE(secondChild);
  // Its destruction left the live instance in place.
  EXPECT_EQ(KvAndroidTools::ins.get(), first);
  EXPECT_TRUE(first->bound());
  // One bind and one live handle: the second object neither bound again nor released the handle
  // the first one holds.
  EXPECT_EQ(fake.CallsOf("bind").size(), 1u);
  EXPECT_EQ(fake.liveHandles(), 1);
  // The copy never ran: nothing was checked for its list.
  EXPECT_TRUE(fake.CallsOf("checkSelfPermission").empty());
}

TEST(DeviceToolsCases, BridgeFailuresAreLoggedWithTheObjectsName) {
  // The script runs before the object is created and act after it. The first three cases fail
  // during creation, so their act is empty; the other three fail in the call that act makes. The
  // lambdas capture nothing, which lets them convert to plain function pointers.
  struct Case {
    const char* what;
    void (*script)(RecordingBridge&);
    void (*act)(KvAndroidTools&);
    LogLevel level;
    const char* line;
  };
  const Case cases[] = {
      {"the class lookup fails", [](RecordingBridge& b) { b.FailClass(kBridge, "ClassNotFoundException"); },
       [](KvAndroidTools&) {}, LogLevel::Warning, "[OaidSDKBridge] init sdk fail: ClassNotFoundException"},
      {"bind fails", [](RecordingBridge& b) { b.Fail(kBridge, "bind", "no binder"); }, [](KvAndroidTools&) {},
       LogLevel::Warning, "[OaidSDKBridge] init sdk fail: no binder"},
      {"no activity to bind", [](RecordingBridge& b) { b.SetNoActivity(); }, [](KvAndroidTools&) {}, LogLevel::Warning,
       "[OaidSDKBridge] init sdk fail: no current activity"},
      {"the level fails", [](RecordingBridge& b) { b.Fail(kBridge, "getAndroidSDKInt", "dead object"); },
       [](KvAndroidTools& t) { EXPECT_EQ(t.getAndroidSDKInt(), 0); }, LogLevel::Error,
       "Tools[HasCachedAll] error: dead object"},
      {"the debug switch fails", [](RecordingBridge& b) { b.Fail(kBridge, "enableDebug", "no method"); },
       [](KvAndroidTools& t) { t.EnableDebug(); }, LogLevel::Error, "Tools[beginGetLocation] error: no method"},
      {"the id fails", [](RecordingBridge& b) { b.Fail(kBridge, "getDeviceId", "no oaid"); },
       [](KvAndroidTools& t) { EXPECT_EQ(t.getDeviceId(), engine::SystemInfo::deviceUniqueIdentifier()); },
       LogLevel::Error, "Tools[HasCachedAll] error: no oaid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::ResetForTests();
    engine::PlayerPrefs::SetInt("Privary", 1);
    RecordingBridge& bridge = RecordingBridge::Install();
    c.script(bridge);
    // The capture must open before MakeTools, as the bind failures are logged while the object is
    // created.
    engine::LogCapture log;
    KvAndroidTools* tools = MakeTools({});
    c.act(*tools);
    EXPECT_TRUE(log.Contains(c.level, c.line));
  }
}

TEST_F(DeviceToolsTest, TheDeviceIdIsTheBridgesUnlessItHasNone) {
  KvAndroidTools* tools = MakeTools({});
  // Each answer serves one call, so the three reads see a text, an empty text and a number in
  // turn; just the first is used as the id.
  fake.AnswerOnce(kBridge, "getDeviceId", Result::Ok(std::string("a1b2-oaid")));
  EXPECT_EQ(tools->getDeviceId(), "a1b2-oaid");
  fake.AnswerOnce(kBridge, "getDeviceId", Result::Ok(std::string()));
  EXPECT_EQ(tools->getDeviceId(), engine::SystemInfo::deviceUniqueIdentifier());
  // An answer of the wrong kind reads as a failure.
  fake.AnswerOnce(kBridge, "getDeviceId", Result::Ok(12));
  EXPECT_EQ(tools->getDeviceId(), engine::SystemInfo::deviceUniqueIdentifier());

  tools->EnableDebug();
  // Earlier calls are on record as well, so the last one is compared. Both arguments are true.
  EXPECT_EQ(fake.CallTexts().back(), "com.vemb.oaidsdk.OaidSDKBridge.enableDebug(true, true)");
}

TEST_F(DeviceToolsTest, BeforeConsentNothingIsBoundOrAsked) {
  // Replaces the fixture's 1 before the object exists; setting it later would be too late to stop
  // the bind.
  engine::PlayerPrefs::SetInt("Privary", 2);
  engine::LogCapture log;
  KvAndroidTools* tools = MakeTools({kPhone});
  Step();
  // Not even the class is looked up, which is more than having made no calls on it.
  EXPECT_TRUE(fake.lookups().empty());
  EXPECT_TRUE(fake.calls().empty());
  EXPECT_FALSE(tools->bound());
  // The instance is registered all the same, so code that goes through ins still finds it.
  EXPECT_EQ(KvAndroidTools::ins.get(), tools);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "KvAndroidTools: the privacy terms are not agreed"));
}

TEST(DeviceToolsDesktopTest, TheDesktopHasNoBridgeAndAsksForNothing) {
  // Consent is given so that the run gets as far as the bridge lookup; otherwise it would stop
  // before the lines expected below. No recording bridge is installed, so the desktop one answers.
  engine::PlayerPrefs::SetInt("Privary", 1);
  engine::LogCapture log;
  KvAndroidTools* tools = MakeTools({kPhone});
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "not on Android: com.vemb.oaidsdk.OaidSDKBridge"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[OaidSDKBridge] init sdk fail."));
  EXPECT_EQ(tools->getAndroidSDKInt(), 0);
  EXPECT_TRUE(android::DesktopBridge::PermissionRequests().empty());
}

TEST(DeviceToolsDataTest, APermissionListThatIsNotTextsIsLoggedAndLeftEmpty) {
  // One list holds a number among its texts, the other value is a text and no list. In the first
  // case the valid entry is dropped too: a list is taken whole or not at all.
  for (const char* list : {R"(["android.permission.CAMERA", 3])", R"("android.permission.CAMERA")"}) {
    SCOPED_TRACE(list);
    engine::LogCapture log;
    const nlohmann::json doc = nlohmann::json::parse(std::string(R"({"name": "Tools", "components": [
      {"type": "KvAndroidTools", "fields": {"permissions": )") +
                                                     list + "}}]}");
    auto scene = engine::Template::FromJson(doc, "tools.json");
    ASSERT_TRUE(scene && scene->root());
    // Read from the template's own root without instantiating it, because the field is parsed when
    // the template is loaded.
    auto* tools = scene->root()->GetComponent<KvAndroidTools>();
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->permissionList().empty());
    // One and the same line must name both the document and the field, so that a reader of the log
    // can find the bad entry.
    bool named = false;
    for (const auto& line : log.Lines())
      named |= line.text.find("tools.json") != std::string::npos && line.text.find("permissions") != std::string::npos;
    EXPECT_TRUE(named);
  }
}
