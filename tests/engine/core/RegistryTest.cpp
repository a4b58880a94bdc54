/*
 * Checks calls that go through names instead of types: creating components, calling methods,
 * sending messages to objects and posting messages from other threads. Arguments arrive as text,
 * number, bool or nothing and are converted to the parameter type of the method. Probe's journal
 * shows which value arrived, and LogCapture shows which cases are reported. The later tests define
 * classes of their own to cover inherited members and the listing of names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "Probe.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/time/Engine.h"

namespace enginetest {
namespace {
using namespace engine;
using Lines = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60.0f;

TEST(TypeRegistry, CreatesByNameAndCallsMethodsWithConvertedArguments) {
  GameObject* go = GameObject::Create("Bridge");
  Component* c = go->AddComponent("Probe");
  // Shows that the name led to the real class; the Component pointer alone would not prove it.
  ASSERT_NE(dynamic_cast<Probe*>(c), nullptr);
  EXPECT_EQ(TypeRegistry::NameOf(*c), "Probe");
  EXPECT_TRUE(TypeRegistry::Call(*c, "Ping"));
  EXPECT_TRUE(TypeRegistry::Call(*c, "Say", std::string("hi")));
  // The text "42" is parsed to 42. Below, 7.9 loses its fraction and becomes 7, and text that is
  // no number becomes 0. All of these still count as successful calls; only an unknown method name
  // returns false.
  EXPECT_TRUE(TypeRegistry::Call(*c, "Count", std::string("42")));
  EXPECT_TRUE(TypeRegistry::Call(*c, "Count", 7.9f));
  EXPECT_TRUE(TypeRegistry::Call(*c, "Count", std::string("not a number")));
  EXPECT_FALSE(TypeRegistry::Call(*c, "Unknown"));
  EXPECT_EQ(Journal(), (Lines{"Bridge.Awake", "Bridge.OnEnable", "Bridge.Ping", "Bridge.Say:hi", "Bridge.Count:42",
                              "Bridge.Count:7", "Bridge.Count:0"}));
}

TEST(TypeRegistry, ArgumentsOfEveryKindConvertSanelyWhateverTheirValue) {
  auto* p = GameObject::Create("Bridge")->AddComponent<Probe>();
  // Removes the Awake and OnEnable lines, so only the calls below remain.
  Journal().clear();
  LogCapture log;
  // Texts and numbers far outside an int's range clamp instead of wrapping.
  for (MethodArg arg : {MethodArg{std::string("1e30")}, MethodArg{1e20f}, MethodArg{std::string("-1e30")},
                        MethodArg{-1e20f}, MethodArg{std::numeric_limits<float>::quiet_NaN()}, MethodArg{true}})
    EXPECT_TRUE(TypeRegistry::Call(*p, "Count", arg));
  // Text "true", true and 1 switch the flag on; text "0" and an empty argument switch it off.
  for (MethodArg arg :
       {MethodArg{std::string("true")}, MethodArg{true}, MethodArg{1}, MethodArg{std::string("0")}, MethodArg{}})
    EXPECT_TRUE(TypeRegistry::Call(*p, "Flag", arg));
  EXPECT_TRUE(TypeRegistry::Call(*p, "Say", 1.5f));
  EXPECT_EQ(Journal(),
            (Lines{"Bridge.Count:2147483647", "Bridge.Count:2147483647", "Bridge.Count:-2147483648",
                   "Bridge.Count:-2147483648", "Bridge.Count:0", "Bridge.Count:1", "Bridge.Flag:on", "Bridge.Flag:on",
                   "Bridge.Flag:on", "Bridge.Flag:off", "Bridge.Flag:off", "Bridge.Say:1.5"}));
  EXPECT_TRUE(TypeRegistry::Call(*p, "Scale", std::string("2.5")));
  EXPECT_EQ(p->scaled, 2.5f);
  // 1e300 does not fit in a float, so the value ends at the largest finite float rather than
  // infinity.
  EXPECT_TRUE(TypeRegistry::Call(*p, "Scale", std::string("1e300")));
  EXPECT_EQ(p->scaled, std::numeric_limits<float>::max());
  // Clamping is silent: nothing has been logged up to this point, not even for the NaN that became
  // 0.
  EXPECT_TRUE(log.Lines().empty());
  // Text that is no number gives 0 and says so.
  EXPECT_TRUE(TypeRegistry::Call(*p, "Scale", std::string("fast")));
  EXPECT_EQ(p->scaled, 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'fast' is not a number"));
}

TEST(TypeRegistry, UnknownComponentNameIsLoggedAndGivesNothing) {
  LogCapture log;
  GameObject* go = GameObject::Create("A");
  EXPECT_EQ(go->AddComponent("NoSuchThing"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'NoSuchThing'"));
  // Only the Transform is there, so the failed request left nothing behind on the object.
  EXPECT_EQ(go->components().size(), 1u);
}

TEST(TypeRegistry, SendMessageReachesEveryComponentWithTheMethodAndIgnoresTextForNoArgMethods) {
  GameObject* go = GameObject::Create("Mgr");
  go->AddComponent<Probe>();
  go->AddComponent<Probe>();
  Journal().clear();
  // Ping takes no argument, so the text is dropped and the call still succeeds. Both Probes
  // answer, which gives two equal lines.
  EXPECT_TRUE(go->SendMessage("Ping", std::string("ignored")));
  EXPECT_FALSE(go->SendMessage("Nothing"));
  EXPECT_EQ(Journal(), (Lines{"Mgr.Ping", "Mgr.Ping"}));
}

TEST(MessageQueue, MessageFromAnotherThreadRunsOnTheMainThreadBetweenFrames) {
  struct Receiver : Component {
    // Remembers the thread that ran the callback, so the test can compare it with its own.
    std::thread::id ranOn;
    std::string text;
    void OnRewardClose(std::string t) {
      ranOn = std::this_thread::get_id();
      text = std::move(t);
    }
  };
  // Registered on first use so the test owns its whole setup.
  static const bool registered = TypeRegistry::Define<Receiver>(
      "Receiver", [](TypeBuilder<Receiver>& b) { b.Method("OnRewardClose", &Receiver::OnRewardClose); });
  ASSERT_TRUE(registered);
  auto* r = GameObject::Create("CSJRewardADMgr")->AddComponent<Receiver>();
  std::thread poster([] { MessageQueue::Post("CSJRewardADMgr", "OnRewardClose", "reward:1"); });
  // Waiting for the thread ensures that the message is already queued when the frame below
  // delivers it.
  poster.join();
  EXPECT_TRUE(r->text.empty());  // nothing runs on the posting thread
  Engine::Step(kFrame);
  EXPECT_EQ(r->text, "reward:1");
  // The test body is the thread that steps the engine, so equal ids show that the callback ran
  // there.
  EXPECT_EQ(r->ranOn, std::this_thread::get_id());

  LogCapture log;
  // Two undeliverable messages: one has no target object, the other has a target without such a
  // method. Both are reported when the frame delivers them, not when they are posted.
  MessageQueue::Post("Nobody", "OnRewardClose", "x");
  MessageQueue::Post("CSJRewardADMgr", "NoSuchCallback", "x");
  Engine::Step(kFrame);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no active object named 'Nobody'"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'NoSuchCallback'"));
  // Messages that could not be delivered are dropped with their warning and are not kept for a
  // later frame.
  EXPECT_EQ(MessageQueue::pendingCount(), 0);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {
using namespace engine;

class AdManagerBase : public Component {
 public:
  std::string last;
  void OnAdClose(std::string text) { last = "closed:" + text; }
  int shows = 0;
};
class RewardManager : public AdManagerBase {
 public:
  void OnAdShow() { ++shows; }
};
// The derived class registers before its base here on purpose.
ARENA_REGISTER_TYPE(RewardManager, ARENA_BASE(AdManagerBase), ARENA_METHOD(OnAdShow));
// `last` is not registered, so it can be read only from C++; `shows` can be found by name as well.
ARENA_REGISTER_TYPE(AdManagerBase, ARENA_METHOD(OnAdClose), ARENA_FIELD(shows));

TEST(TypeRegistry, InheritedMethodsAndFieldsReachDerivedClasses) {
  auto* m = GameObject::Create("RewardManager")->AddComponent<RewardManager>();
  // OnAdClose is registered only on the base class, so a true result means the search went past
  // RewardManager's own methods.
  EXPECT_TRUE(m->gameObject()->SendMessage("OnAdClose", std::string("ok")));
  EXPECT_TRUE(m->gameObject()->SendMessage("OnAdShow"));
  EXPECT_EQ(m->last, "closed:ok");
  EXPECT_EQ(m->shows, 1);
  // The field is found through the type information of the derived class, although only the base
  // lists it.
  EXPECT_NE(TypeRegistry::Find("RewardManager")->FindField("shows"), nullptr);
}

TEST(TypeRegistry, NamesListsEveryRegisteredClassOnceInOrder) {
  const std::vector<std::string> names = TypeRegistry::Names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // In a sorted list equal names stand next to each other, so comparing neighbours is enough to
  // find any duplicate.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  for (const char* name : {"Probe", "RewardManager", "AdManagerBase"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  // The listing and the lookup must agree: every name that is listed can also be found.
  for (const std::string& name : names) EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
}

}  // namespace
}  // namespace enginetest
