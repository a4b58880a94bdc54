#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/Random.h"
#include "platform/ads/network/StandInBridges.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "platform_ads/NetworkFixture.h"

using adstest::Network;

namespace {

// Every manager over the desktop network, from one document that names all
// of them: the loads the registry makes first, then one ad of the manager's
// shown to its end and closed.
class AllManagers : public Network {
 protected:
  void SetUp() override {
    Network::SetUp();
    android::AndroidBridge::Install(nullptr);  // the desktop's bridge and its stand-in classes
    Settings::Apply("ads.standin.load_s=0");
    Settings::Apply("ads.standin.view_s=0");
    // Every load but the row's first two fails, so no other ad takes the screen.
    Settings::Apply("ads.standin.answer=nofill");
  }
  std::string Document() const {
    std::string doc = "{";
    for (std::string_view name : ADManagerNames())
      doc += (doc.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":{\"SetAPPKEY\":\"k\",\"SetPOSID\":\"p\"}";
    return doc + "}";
  }
  // The events of one type, in order.
  std::vector<std::string> EventsOf(int type) {
    std::vector<std::string> out;
    const std::string t = " " + std::to_string(type);
    for (const std::string& e : TakeEvents()) {
      const auto space = e.find(' ');
      const std::string rest = e.substr(space);
      if (rest == t || rest.rfind(t + " ", 0) == 0) out.push_back(e);
    }
    return out;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(adstest::kFrame);
  }
};

// How the row's ad reaches the screen and leaves it.
enum class Watch {
  Page,      // the manager's show opens a page, watched to its end and closed
  Strip,     // the manager's show puts up a banner strip, then taken down
  OwnStrip,  // the load put it up already: only taken down
  OwnPage,   // the load opened a page: watched and closed
  Nothing,   // the show makes no call
};

struct Row {
  const char* manager;
  int type;
  Watch watch;
  std::vector<std::string> loaded;   // the first loads' events
  std::vector<std::string> watched;  // the show's, completion's, reload's and close's
};

// clang-format off
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"CSJRewardADMgr", 401, Watch::Page, {},
       {"Show 401 ADVIDEO_SHOW", "Complete 401 ADVideoComplete", "Close 401 ADVIDEO_CLOSE"}},
      {"CSJFullscreenADMgr", 402, Watch::Page, {},
       {"Show 402 ADVIDEO_SHOW", "Complete 402 ADVideoComplete", "Close 402 ADVIDEO_CLOSE"}},
      {"CSJBannerADMgr", 403, Watch::Strip, {"LoadOk 403 ADVIDEO_LOAD_SUCCESS"}, {"Show 403", "Close 403 ADVIDEO_CLOSE"}},
      {"CSJInterstitialADMgr", 404, Watch::Page, {"LoadOk 404 ADVIDEO_LOAD_SUCCESS"},
       {"Show 404", "Complete 404 ADVideoComplete", "LoadOk 404 ADVIDEO_LOAD_SUCCESS", "Close 404 ADVIDEO_CLOSE"}},
      // Its methods are the full-screen manager's, which is in the document: the reports go there.
      {"CSJNewInterstitialADMgr", 405, Watch::Page, {}, {}},
      {"MetaAdBannerADMgr", 803, Watch::Strip, {}, {"Show 803 ADVIDEO_SHOW", "Close 803 ADVIDEO_CLOSE"}},
      {"MetaAdFullscreenMgr", 804, Watch::Page, {},
       {"Show 804 ADVIDEO_SHOW", "Complete 804 ADVideoComplete", "Close 804 ADVIDEO_CLOSE"}},
      {"MetaAdInterstitialADMgr", 801, Watch::Page, {}, {"Show 801 ADVIDEO_SHOW", "Close 801 ADVIDEO_CLOSE"}},
      {"MetaAdVideoADMgr", 802, Watch::Page, {},
       {"Show 802 ADVIDEO_SHOW", "Complete 802 ADVideoComplete", "Close 802 ADVIDEO_CLOSE"}},
      {"GDTBannerADMgr", 703, Watch::Strip, {"LoadOk 703 ADVIDEO_LOAD_SUCCESS"}, {"Show 703", "Close 703 ADVIDEO_CLOSE"}},
      // Its methods are the interstitial's, which is in the document: the reports go there.
      {"GDTFullScreenADMgr", 704, Watch::Page, {}, {}},
      {"GDTInterADMgr", 702, Watch::Page, {"LoadOk 702 ADVIDEO_LOAD_SUCCESS"},
       {"Show 702", "Complete 702", "LoadOk 702 ADVIDEO_LOAD_SUCCESS", "Close 702 ADVIDEO_CLOSE"}},
      {"GDTRewardADMgr", 701, Watch::Page, {"LoadOk 701 ADVIDEO_LOAD_SUCCESS"},
       {"Show 701", "Complete 701", "LoadOk 701 ADVIDEO_LOAD_SUCCESS", "Close 701 ADVIDEO_CLOSE"}},
      {"ADUnionBannerADMgr", 503, Watch::Strip, {"LoadOk 503 ADVIDEO_LOAD_SUCCESS"}, {"Show 503 ADVIDEO_SHOW"}},
      {"ADUnionInterstitialADMgr", 501, Watch::Page, {},
       {"Show 501 ADVIDEO_SHOW", "Complete 501 ADVideoComplete", "Close 501 ADVIDEO_CLOSE"}},
      {"ADUnionVideoADMgr", 502, Watch::Page, {},
       {"Show 502 ADVIDEO_SHOW", "Complete 502 ADVideoComplete", "Close 502 ADVIDEO_CLOSE"}},
      {"HuaweiBannerADMgr", 1001, Watch::Strip, {"LoadOk 1001 huaweiAD load ok"}, {"Close 1001 huaweiADClose"}},
      {"HuaweiInterstitialADMgr", 1002, Watch::Page, {"LoadOk 1002 huaweiAD load ok"}, {"Close 1002 huaweiADClose"}},
      {"HuaweiRewardADMgr", 1003, Watch::Page, {"LoadOk 1003 huaweiAD load ok"},
       {"Show 1003 huaweiADShow", "Complete 1003 huaweiADComplete", "LoadOk 1003 huaweiAD load ok",
        "Close 1003 huaweiADClose"}},
      {"HuaweiSplashADMgr", 1004, Watch::Page, {"LoadOk 1004 huaweiAD load ok"}, {"Close 1004 huaweiADClose"}},
      {"XMBannerADMgr", 1101, Watch::OwnStrip, {"LoadOk 1101", "Show 1101"}, {"Close 1101 ADVIDEO_CLOSE"}},
      {"XMInterstitialADMgr", 1102, Watch::Nothing, {"LoadOk 1102"}, {}},
      {"XMVideoADMgr", 1103, Watch::Page, {"LoadOk 1103"},
       {"Show 1103", "Complete 1103", "LoadOk 1103", "Close 1103 ADVIDEO_CLOSE"}},
      {"XMNativeADMgr", 1104, Watch::OwnPage, {"LoadOk 1104", "Show 1104"}, {}},
      {"XMSplashADMgr", 1105, Watch::Nothing, {}, {}},
      {"KSFullScreenADMgr", 903, Watch::Page, {}, {"Show 903", "Complete 903", "Close 903 ADVIDEO_CLOSE"}},
      {"KSInterstitialADMgr", 902, Watch::Page, {}, {"Show 902", "Complete 902", "Close 902 ADVIDEO_CLOSE"}},
      {"KSRewardADMgr", 901, Watch::Page, {}, {"Show 901", "Complete 901", "Close 901 ADVIDEO_CLOSE"}},
      {"LGRewardADMgr", 201, Watch::Page, {"LoadOk 201 ADVIDEO_LOAD_SUCCESS"},
       {"Show 201 ADVIDEO_SHOW", "Complete 201 ADVideoComplete", "LoadOk 201 ADVIDEO_LOAD_SUCCESS",
        "Close 201 ADVIDEO_CLOSE"}},
      {"LGFullscreenADMgr", 202, Watch::Page, {"LoadOk 202 ADVIDEO_LOAD_SUCCESS"},
       {"Show 202 ADVIDEO_SHOW", "Complete 202 ADVideoComplete", "LoadOk 202 ADVIDEO_LOAD_SUCCESS",
        "Close 202 ADVIDEO_CLOSE"}},
      {"GADBanner", 103, Watch::Nothing, {}, {}},
      {"GADInterstitial", 102, Watch::Nothing, {}, {}},
      {"GADReward", 101, Watch::Nothing, {}, {}},
  };
  return rows;
}
// clang-format on

}  // namespace

TEST_F(AllManagers, ADocumentNamingAllBuildsThemInItsOrderWithTheFirstLoadsNumberedOnward) {
  engine::LogCapture log;
  const std::string document = Document();
  registry->InitSDK(document);
  const auto& names = ADManagerNames();
  ASSERT_EQ(ADMgr::mAdMgrDic().size(), names.size());
  ASSERT_EQ(registry->mAllADType.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(std::string(names[i]));
    const auto& [type, info] = ADMgr::mAdMgrDic()[i];
    ASSERT_NE(info.component.get(), nullptr);
    EXPECT_EQ(info.component->name(), names[i]);
    EXPECT_EQ(registry->mAllADType[i], static_cast<int>(type));
  }
  // The first loads took the ids "2" to "34", one each, in the document's order.
  EXPECT_EQ(ADMgr::id_gen(), 1 + static_cast<std::int64_t>(names.size()));
  // The loads that carry the user id show which id each manager got.
  const auto& requests = DesktopAdNetwork::Requests();
  for (const auto& [type, id] : std::vector<std::pair<EADSDKType, int>>{{EADSDKType::CSJReward, 2}}) {
    const std::string request = "load " + EADSDKTypeName(type) + " " + std::to_string(id);
    EXPECT_EQ(Count(requests, request), 1) << request;
  }
  const auto index = [&](std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<int>(i);
    return -1;
  };
  EXPECT_EQ(Count(requests, "load LGReward " + std::to_string(2 + index("LGRewardADMgr"))), 1);
  EXPECT_EQ(Count(requests, "load GDTReward " + std::to_string(2 + index("GDTRewardADMgr"))), 1);

  // Each bridged manager bound its network's class once; GAD binds to none.
  const auto binds = [](const std::string& prefix) {
    int n = 0;
    for (const std::string& call : standin_bridge::Received()) n += call.rfind(prefix, 0) == 0;
    return n;
  };
  EXPECT_EQ(binds("com.vemb.adunion.AdUnionBridge.bind(<activity>, \"k\")"), 3);
  EXPECT_EQ(binds("com.vemb.adunion.AdUnionBridge.enableDebug(false, false)"), 3);
  EXPECT_EQ(binds("com.vemb.hwad.HuaweiADBridge.bind(<activity>, \"k\", true)"), 2);
  EXPECT_EQ(binds("com.vemb.hwad.HuaweiADBridge.bind(<activity>, \"k\", false)"), 2);
  EXPECT_EQ(binds("com.vemb.xiaomiad.XiaoMiADBridge.Init(<activity>, \"k\", \"\")"), 5);
  EXPECT_EQ(binds("com.vemb.kssdk.KSADBridge.bind(<activity>, \"k\")"), 3);
  EXPECT_EQ(binds("com.quorvane.lgsdkbridge.LGSdkBridge.bind(<activity>, \"k\", \"Moskarin\")"), 2);
  EXPECT_EQ(binds("com.vemb.csjsdk.CSJAdBridge.bind(<activity>, \"k\", "), 5);
  EXPECT_EQ(binds("com.vemb.metaad.MetaAdBridge.bind(<activity>, \"k\")"), 4);
  EXPECT_EQ(binds("com.tiskel.gdtsdkbridge.GDTADBridge.bind("), 4);
  for (const std::string& call : standin_bridge::Received()) EXPECT_EQ(call.find("GAD"), std::string::npos) << call;
  // No key or id of the document reaches the log.
  EXPECT_FALSE(AnyLineHas(log, "\"k\""));
}

TEST_F(AllManagers, AScriptedLoadShowAndCloseRaiseExactlyEachManagersEvents) {
  // One row per manager of the table.
  ASSERT_EQ(Rows().size(), ADManagerNames().size());
  for (std::string_view name : ADManagerNames())
    EXPECT_EQ(std::count_if(Rows().begin(), Rows().end(), [&](const Row& r) { return r.manager == name; }), 1) << name;
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.manager);
    Restart(false);
    // The new interstitial and the GDT full-screen video load through the
    // methods of the full-screen and the interstitial manager.
    const int loadsAs = row.type == 405 ? 402 : row.type == 704 ? 702 : row.type;
    DesktopAdNetwork::ScriptLoads(static_cast<EADSDKType>(loadsAs), {"fill", "fill"});
    registry->InitSDK(Document());
    Frames(12);  // the first loads, and the others' retries, have all answered
    EXPECT_EQ(EventsOf(row.type), row.loaded);
    IADManager* m = RegisteredAs(row.manager);
    ASSERT_NE(m, nullptr);
    DesktopAdNetwork* network = DesktopAdNetwork::Get();
    const auto type = static_cast<EADSDKType>(row.type);
    switch (row.watch) {
      case Watch::Page:
      case Watch::OwnPage:
        if (row.watch == Watch::Page) m->ADShow();
        Frames(2);
        ASSERT_NE(network->page(), nullptr);
        ASSERT_TRUE(network->canClose());
        Frames(6);  // the reload after the completion answers before the close
        network->PressClose();
        break;
      case Watch::Strip:
        EXPECT_TRUE(m->ADShow());
        Frames(2);
        ASSERT_NE(network->page(), nullptr);
        network->Close(type);
        break;
      case Watch::OwnStrip:
        ASSERT_NE(network->page(), nullptr);
        network->Close(type);
        break;
      case Watch::Nothing:
        EXPECT_FALSE(m->ADShow());
        EXPECT_EQ(network->page(), nullptr);
        break;
    }
    Frames(2);
    EXPECT_EQ(network->page(), nullptr);
    EXPECT_EQ(EventsOf(row.type), row.watched);
  }
}

TEST_F(AllManagers, TheStandInClassesKeepEachNetworksShape) {
  Settings::Apply("ads.standin.answer=fill");
  registry->InitSDK(R"({"KSRewardADMgr":{},"XMBannerADMgr":{},"XMNativeADMgr":{}})");
  ClientStaticConfig& config = ClientStaticConfig::Instance;
  config.OrderADReward = {"KS"};
  config.OrderADBanner = {"XMI"};
  DesktopAdNetwork* network = DesktopAdNetwork::Get();
  // KS: the load-and-show call opens the page at once, then show, completion and close come back.
  int grants = 0;
  EXPECT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  ASSERT_NE(network->page(), nullptr);
  Frames(3);
  EXPECT_EQ(grants, 1);
  network->PressClose();
  Frames(1);
  EXPECT_EQ(EventsOf(901), (std::vector<std::string>{"Show 901", "Complete 901", "Close 901 ADVIDEO_CLOSE"}));
  // A failed load-and-show comes back as a load failure, which retries within the budget only.
  engine::LogCapture log;
  DesktopAdNetwork::ScriptLoads(EADSDKType::KSReward, {"nofill"});
  EXPECT_TRUE(AdMgrHelper::ShowAD(3, [&] { ++grants; }));
  EXPECT_EQ(network->page(), nullptr);
  Frames(1);
  EXPECT_EQ(EventsOf(901), (std::vector<std::string>{"LoadFail 901 20001 no ad to fill"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ADLoad Times:5 Name:KSRewardADMgr"));
  EXPECT_EQ(network->page(), nullptr);
  EXPECT_EQ(grants, 1);

  // XM: the banner the policy only loads is on the screen once loaded.
  TakeEvents();
  EXPECT_TRUE(AdMgrHelper::ShowAD(1));
  EXPECT_EQ(network->page(), nullptr);
  Frames(2);
  ASSERT_NE(network->page(), nullptr);
  EXPECT_TRUE(network->canClose());  // a strip
  EXPECT_EQ(EventsOf(1101), (std::vector<std::string>{"LoadOk 1101", "Show 1101"}));
  EXPECT_EQ(AdEvents().back(), "ev_ADBanner_XMBanner_Show");
}

// Made on an object of another name, every manager but the GDT and GAD ones
// renames it after its class, so that its network's callbacks still find it.
TEST_F(AllManagers, EveryManagerButGDTAndGADNamesItsObjectAfterItsClass) {
  for (std::string_view name : ADManagerNames()) {
    SCOPED_TRACE(std::string(name));
    engine::GameObject* go = engine::GameObject::Create("Elsewhere");
    ASSERT_NE(go->AddComponent(name), nullptr);
    const bool keeps = name.starts_with("GDT") || name.starts_with("GAD");
    EXPECT_EQ(go->name(), keeps ? std::string("Elsewhere") : std::string(name));
    engine::Destroy(go);
    Frames(1);
  }
}
