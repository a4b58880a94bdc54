/*
 * Feeds the ad registry JSON configuration texts and checks what follows: the managers made, the
 * requests that reach the desktop network, the log lines and the reported events. InitSDK makes
 * the managers and sends their first loads; Step then moves time on so that loads finish, retries
 * run and callbacks arrive. The registry, the network and the managers are reached through
 * statics, so a case that needs a second clean start calls ResetForTests and then SetUp again.
 * Numbers such as 401 (CSJReward) and 701 (GDTReward) are EADSDKType values.
 */
#include <string>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "platform/ads/managers/ADManagers.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/AdsFixture.h"

using adstest::Ads;
using engine::LogCapture;
using engine::LogLevel;

namespace {
class Registry : public Ads {};
}  // namespace

TEST_F(Registry, ManagersAreMadeInDocumentOrderAndLoadWithFreshUserIds) {
  registry->InitSDK(R"({"GDTRewardADMgr":{"SetAPPKEY":"k","SetPOSID":"p"},"TestAD":0,"CSJRewardADMgr":{}})");
  EXPECT_TRUE(ADMgr::mHasInitSDK());
  // The plain field "TestAD" stands between the two managers and adds no type, so the list holds
  // just 701 and 401, in the order of the text.
  EXPECT_EQ(registry->mAllADType, (std::vector<int>{701, 401}));
  // The ids follow the order of loading, not the network: GDT is listed first here and gets 2, CSJ
  // gets 3.
  EXPECT_EQ(DesktopAdNetwork::Requests(), (std::vector<std::string>{"load GDTReward 2", "load CSJReward 3"}));
  // Each object is named as its class; the empty entry keeps its defaults.
  GDTRewardADMgr* gdt = SingletonBehavior<GDTRewardADMgr>::Existing();
  ASSERT_NE(gdt, nullptr);
  EXPECT_EQ(gdt->name(), "GDTRewardADMgr");
  EXPECT_EQ(gdt->AppKey, "k");
  EXPECT_EQ(gdt->PosID, "p");
  CSJRewardADMgr* csj = SingletonBehavior<CSJRewardADMgr>::Existing();
  ASSERT_NE(csj, nullptr);
  EXPECT_EQ(csj->ADUINTREWARD, "");
  // The id sent with a load is not written back: the request above carried 3 while the field still
  // has its default.
  EXPECT_EQ(csj->_userID, "user123");
}

TEST_F(Registry, ASecondTextIsReadOnlyWhenTheFirstOneGaveNothing) {
  // An empty text leaves the flag down, which is what lets the next text count.
  registry->InitSDK("");
  EXPECT_FALSE(ADMgr::mHasInitSDK());
  registry->InitSDK(R"({"CSJRewardADMgr":{}})");
  EXPECT_TRUE(ADMgr::mHasInitSDK());
  // The flag is up by now, so this text is dropped whole: GDT gets neither a type nor an object.
  registry->InitSDK(R"({"GDTRewardADMgr":{}})");
  EXPECT_EQ(registry->mAllADType, (std::vector<int>{401}));
  EXPECT_EQ(SingletonBehavior<GDTRewardADMgr>::Existing(), nullptr);
}

TEST_F(Registry, WithoutConsentNothingStarts) {
  // Consent is checked before anything is made, so not even the network object exists afterwards.
  // The flag stays down too, and the same text works once the preference is 1.
  engine::PlayerPrefs::SetInt("Privary", 0);
  LogCapture log;
  registry->InitSDK(R"({"CSJRewardADMgr":{}})");
  EXPECT_FALSE(ADMgr::mHasInitSDK());
  EXPECT_TRUE(registry->mAllADType.empty());
  EXPECT_EQ(DesktopAdNetwork::Existing(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "no privacy consent"));
  engine::PlayerPrefs::SetInt("Privary", 1);
  registry->InitSDK(R"({"CSJRewardADMgr":{}})");
  EXPECT_TRUE(ADMgr::mHasInitSDK());
}

TEST_F(Registry, OnlyTheListedManagersCanBeMadeAndOddEntriesAreSkipped) {
  struct Case {
    const char* name;
    const char* document;
    std::vector<int> types;
    const char* logged;  // a warning or error fragment, or null for silence
    // Whether the text counts as read. An object holding nothing but an unknown key still raises
    // the flag, while a text that is no JSON object does not.
    bool read;
  };
  const Case cases[] = {
      {"another class of the game", R"({"GameManager":{}})", {}, "unknown configuration key \"GameManager\"", true},
      {"a method that is not a setter",
       R"({"CSJRewardADMgr":{"SendMessage":"ADShow"}})",
       {401},
       "unknown setter \"SendMessage\"",
       true},
      {"a number", R"({"CSJRewardADMgr":{"SetPOSID":1234}})", {401}, nullptr, true},
      {"a value that is neither", R"({"CSJRewardADMgr":{"SetPOSID":[1]}})", {401}, "neither a text nor a number", true},
      {"an entry that is not an object", R"({"CSJRewardADMgr":5})", {401}, "not an object", true},
      {"a field of the record", R"({"TestAD":1,"OrderADReward":["CSJ"]})", {}, nullptr, true},
      {"html", "<html><body>502</body></html>", {}, "not a JSON object", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A registry that has read one text ignores the next, so each case needs the flag down again
    // before its own document.
    engine::ResetForTests();
    SetUp();
    LogCapture log;
    registry->InitSDK(c.document);
    EXPECT_EQ(ADMgr::mHasInitSDK(), c.read);
    EXPECT_EQ(registry->mAllADType, c.types);
    // A key from the document must not become an object merely because the game has a class of
    // that name.
    EXPECT_EQ(engine::Find("GameManager"), nullptr);
    // Counts the lines above info level; the number matters just for the cases that expect
    // silence.
    int faults = 0;
    for (const auto& line : log.Lines()) faults += line.level != LogLevel::Info;
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    } else {
      EXPECT_EQ(faults, 0);
    }
  }
  engine::ResetForTests();
  SetUp();
  // Numbers reach the setters as text, a whole value without its fraction: 1234 becomes "1234" and
  // 12.0 becomes "12". For this manager SetPOSID fills ADUINTREWARD and SetAPPKEY fills APPID.
  registry->InitSDK(R"({"CSJRewardADMgr":{"SetPOSID":1234,"SetAPPKEY":12.0}})");
  EXPECT_EQ(SingletonBehavior<CSJRewardADMgr>::Existing()->ADUINTREWARD, "1234");
  EXPECT_EQ(SingletonBehavior<CSJRewardADMgr>::Existing()->APPID, "12");
}

TEST_F(Registry, FiveFailedLoadsMakeFiveRequestsThenStop) {
  // Five failures use up the budget, so the sixth answer, a fill, is there to show up if one
  // request too many were sent.
  DesktopAdNetwork::ScriptLoads(EADSDKType::CSJReward, {"fail", "nofill", "fail", "fail", "fail", "fill"});
  LogCapture log;
  registry->InitSDK(R"({"CSJRewardADMgr":{}})");
  Step(4.0f);
  // The first load carries a numeric id and the automatic retries carry "UUID": 1 + 4 makes the
  // five requests.
  EXPECT_EQ(Count(DesktopAdNetwork::Requests(), "load CSJReward UUID"), 4);
  EXPECT_EQ(DesktopAdNetwork::Requests().size(), 5u);
  std::vector<std::string> budgets;
  // Searching backwards from position 0 can match just at the start of the line, so this is a
  // prefix test.
  for (const auto& line : log.Lines())
    if (line.text.rfind("ADLoad Times:", 0) == 0) budgets.push_back(line.text);
  EXPECT_EQ(budgets,
            (std::vector<std::string>{"ADLoad Times:5 Name:CSJRewardADMgr", "ADLoad Times:4 Name:CSJRewardADMgr",
                                      "ADLoad Times:3 Name:CSJRewardADMgr", "ADLoad Times:2 Name:CSJRewardADMgr",
                                      "ADLoad Times:1 Name:CSJRewardADMgr"}));
  // The failures were passed on with the network's own codes.
  EXPECT_EQ(Count(AdEvents(), "ev_ADReward_CSJReward_LoadFail"), 5);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnADLoadFail:CSJReward Msg:20001 no ad to fill"));
  // A normal load refills the budget.
  registry->LoadAD(EADSDKType::CSJReward, "7", false);
  EXPECT_EQ(DesktopAdNetwork::Requests().back(), "load CSJReward 7");
}

TEST_F(Registry, StylesFilterTheCacheQuestion) {
  registry->InitSDK(R"({"ADUnionInterstitialADMgr":{},"CSJRewardADMgr":{}})");
  Step(0.6f);
  // EADStyle::None asks for an ad of any style. The other two questions show that this manager
  // counts as FullScreenVideo, whatever its class name suggests.
  EXPECT_TRUE(registry->HasCahced(501, EADStyle::None));
  EXPECT_FALSE(registry->HasCahced(501, EADStyle::Interstitial));
  EXPECT_TRUE(registry->HasCahced(501, EADStyle::FullScreenVideo));
  // Type 702 is not in the document, so nothing can be cached for it, yet its style is known
  // without a manager.
  EXPECT_FALSE(registry->HasCahced(702, EADStyle::None));
  EXPECT_EQ(registry->GetADStyle(702), EADStyle::RewardVideo);
  EXPECT_TRUE(registry->HasCachedByStyle(EADStyle::RewardVideo));
  EXPECT_TRUE(registry->IsConfigAD());
}

TEST_F(Registry, ACompletionReloadsBeforeThePolicyGrantsAndTheListenerLogsEachEvent) {
  registry->InitSDK(R"({"CSJRewardADMgr":{}})");
  Step(0.6f);
  std::string lastRequestAtGrant;
  ClientStaticConfig::Instance.OrderADReward = {"CSJ"};
  LogCapture log;
  // The callback notes the newest request at the moment of the grant. Were the reload sent after
  // the grant, this would still be the first load with its numeric id instead of "UUID".
  ASSERT_TRUE(AdMgrHelper::ShowAD(3, [&] { lastRequestAtGrant = DesktopAdNetwork::Requests().back(); }));
  Step(3.1f);
  EXPECT_EQ(lastRequestAtGrant, "load CSJReward UUID");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnADShow:CSJReward Msg:ADVIDEO_SHOW"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnADComplete:CSJReward Msg:ADVideoComplete"));
  DesktopAdNetwork::Existing()->PressClose();
  Step(adstest::kFrame);  // the bridge's close arrives with the next frame
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnADClose:CSJReward Msg:ADVIDEO_CLOSE"));
  // The completed video went to the listener's queue, which empties after 0.7 s.
  EXPECT_EQ(listener->_requestQueue.size(), 1u);
  // Two steps bracket the delay: after 0.5 s the entry is still waiting, after 0.8 s it is gone.
  Step(0.5f);
  EXPECT_EQ(listener->_requestQueue.size(), 1u);
  Step(0.3f);
  EXPECT_TRUE(listener->_requestQueue.empty());
}

TEST_F(Registry, APendingShowResultTimesOutAfterOneSecondOfRealTime) {
  std::vector<bool> answers;
  listener->Register([&](bool shown) { answers.push_back(shown); });
  // With game time frozen, a timer that counted game time would never fire. The answer is still
  // missing at 0.9 s, comes as false by 1.1 s, and is not repeated later.
  engine::Time::SetTimeScale(0.0f);  // real time, not game time
  Step(0.9f);
  EXPECT_TRUE(answers.empty());
  Step(0.2f);
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  Step(1.5f);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Registry, TheOperationsWithoutCallersActAsStated) {
  // Nothing before the configuration was read.
  registry->ADShowBase(EADStyle::RewardVideo);
  EXPECT_FALSE(registry->HasCached(static_cast<int>(EADStyle::RewardVideo)));
  EXPECT_FALSE(registry->IsConfigAD());

  // No Step follows, so the first loads are still under way and neither manager has an ad when the
  // show is asked for.
  registry->InitSDK(R"({"CSJRewardADMgr":{},"GDTRewardADMgr":{}})");
  // Nothing cached yet: each video manager is asked to load, and the
  // listener tries again after a second.
  registry->ADShowBase(EADStyle::RewardVideo);
  EXPECT_EQ(Count(DesktopAdNetwork::Requests(), "load CSJReward UUID"), 1);
  EXPECT_EQ(Count(DesktopAdNetwork::Requests(), "load GDTReward UUID"), 1);
  EXPECT_TRUE(ADMgrListener::HasPendingCallback());
  // One step covers both waits: the loads finish well within the second, so the retry at its end
  // finds a cached ad.
  Step(1.1f);
  EXPECT_FALSE(ADMgrListener::HasPendingCallback());
  engine::GameObject* page = DesktopAdNetwork::Existing()->page();
  ASSERT_NE(page, nullptr);  // the retry found the first cached ad
  // GDT answers true once its show call went out; the network keeps one
  // page at a time.
  EXPECT_TRUE(registry->ShowADByADType(701));
  EXPECT_EQ(DesktopAdNetwork::Existing()->page(), page);

  // The list is split at commas, "x" is passed over, and valid types are appended without looking
  // for duplicates: two entries become four.
  EXPECT_TRUE(registry->ParseConfig("401,x,701"));
  EXPECT_EQ(registry->mAllADType, (std::vector<int>{401, 701, 401, 701}));
  EXPECT_FALSE(registry->ParseConfig(""));

  engine::LogCapture log;
  registry->InitSDKByType(1004);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "other ad sdk"));
  // This enters the type in the style map but not in mAllADType, so the list keeps its four
  // entries.
  registry->InitSDKByType(803);
  EXPECT_EQ(registry->GetADStyle(803), EADStyle::Banner);
  EXPECT_EQ(registry->mAllADType.size(), 4u);  // the map only
}

TEST_F(Registry, ADLoadAsksOnlyTheTypesWithoutACachedAd) {
  registry->ADLoad(-1);  // nothing before the configuration was read
  EXPECT_TRUE(DesktopAdNetwork::Requests().empty());
  registry->InitSDK(R"({"CSJRewardADMgr":{},"GDTRewardADMgr":{}})");
  Step(0.6f);
  ASSERT_TRUE(registry->ShowADByADType(401));  // the CSJ ad is used up, the GDT one still cached
  // Minus one stands for all registered types; each is still asked separately whether it has an
  // ad.
  registry->ADLoad(-1);
  EXPECT_EQ(Count(DesktopAdNetwork::Requests(), "load CSJReward UUID"), 1);
  EXPECT_EQ(Count(DesktopAdNetwork::Requests(), "load GDTReward UUID"), 0);
  registry->ADLoad(701);
  EXPECT_EQ(Count(DesktopAdNetwork::Requests(), "load GDTReward UUID"), 0);
  // The reload requested above has not finished, as no time has passed, so CSJ still counts as
  // uncached and a second request goes out.
  registry->ADLoad(401);
  EXPECT_EQ(Count(DesktopAdNetwork::Requests(), "load CSJReward UUID"), 2);
}
