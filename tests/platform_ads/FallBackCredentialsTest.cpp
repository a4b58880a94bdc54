/*
 * Checks where an ad manager gets its key and unit id when its document entry names none. Each row
 * writes both values into the settings, configures the manager and compares the bridge calls,
 * which must carry exactly those values, while the log must not show the key. The settings have to
 * be applied before Configure, because the bind and load calls go out during it. The last test
 * covers the other two cases: nothing set gives empty values, and a value in the document beats
 * the setting.
 */
#include <string>
#include <vector>

#include "platform_ads/NetworkFixture.h"

using adstest::Network;

namespace {

class FallBacks : public Network {};

// A Base64 text as long as an LG credential.
std::string LongCredential() {
  // The piece is 10 characters long, so the loop stops at 140. The cut to 136 and the 4 characters
  // "Zw==" make 140 again, a multiple of four as padded Base64 needs.
  std::string text;
  while (text.size() < 136) text += "QmFzZTY0/+";
  return text.substr(0, 136) + "Zw==";
}

}  // namespace

// A document entry without setters leaves the settings' fall-backs in place:
// they reach the bridge and never the log.
TEST_F(FallBacks, KeysAndUnitsFallBackToTheSettingsAndNeverReachTheLog) {
  struct Row {
    const char* manager;
    std::string key, unit;
    std::vector<std::string> calls;
  };
  const std::string lg = LongCredential();
  ASSERT_EQ(lg.size(), 140u);
  const std::vector<Row> rows = {
      {"ADUnionVideoADMgr",
       "4711",
       "6002",
       {R"(com.vemb.adunion.AdUnionBridge.enableDebug(false, false))",
        R"(com.vemb.adunion.AdUnionBridge.bind(<activity>, "4711"))",
        R"(com.vemb.adunion.AdUnionBridge.adLoadVideoAd("6002"))"}},
      {"HuaweiSplashADMgr",
       "q7w3e9r1t5",
       "sp1",
       {R"(com.vemb.hwad.HuaweiADBridge.bind(<activity>, "q7w3e9r1t5", false))",
        R"(com.vemb.hwad.HuaweiADBridge.loadSplashAd("sp1"))"}},
      {"LGFullscreenADMgr",
       lg,
       "918273645",
       {"com.quorvane.lgsdkbridge.LGSdkBridge.bind(<activity>, \"" + lg + "\", \"Moskarin\")",
        R"(com.quorvane.lgsdkbridge.LGSdkBridge.loadFullScreenAd("918273645", 2))"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.manager);
    // False selects the release build, hence enableDebug(false, false) in the first row and no
    // enableDebug at all in the Huawei one.
    Restart(false);
    // The long credential itself ends in "==", so the value must survive the further equals signs
    // behind the one that separates it from its name.
    ASSERT_TRUE(Settings::Apply("ads." + std::string(row.manager) + ".AppKey=" + row.key));
    ASSERT_TRUE(Settings::Apply("ads." + std::string(row.manager) + ".PosID=" + row.unit));
    engine::LogCapture log;
    ASSERT_NE(Configure(row.manager), nullptr);
    EXPECT_EQ(TakeCalls(), row.calls);
    EXPECT_FALSE(AnyLineHas(log, row.key));
  }
  // GAD keeps its application id without any bridge.
  Restart(false);
  ASSERT_TRUE(Settings::Apply("ads.GADReward.AppKey=4711"));
  ASSERT_TRUE(Settings::Apply("ads.GADReward.PosID=8"));
  // A null result stays null through the static_cast, so the check after it still works.
  auto* gad = static_cast<GADReward*>(Configure("GADReward"));
  ASSERT_NE(gad, nullptr);
  EXPECT_EQ(gad->APPKey, "4711");
  EXPECT_EQ(gad->PosID, "8");
  EXPECT_TRUE(fake->calls().empty());
}

TEST_F(FallBacks, NothingOfAnyAccountIsShippedAndTheDocumentsValuesWin) {
  // Unset, every fall-back is empty: the game carries no key of ours.
  for (const char* manager : {"ADUnionBannerADMgr", "HuaweiRewardADMgr", "LGRewardADMgr", "GADBanner"}) {
    EXPECT_EQ(Settings::AdCredential(manager, "AppKey"), "") << manager;
    EXPECT_EQ(Settings::AdCredential(manager, "PosID"), "") << manager;
  }
  ASSERT_TRUE(Settings::Apply("ads.LGRewardADMgr.AppKey=fallback"));
  // Key and unit both come from the document here; "fallback" must not turn up in the bind call.
  Configure("LGRewardADMgr", R"({"SetAPPKEY":"fromdoc","SetPOSID":"7"})");
  EXPECT_EQ(fake->CallsOf("bind").at(0).Text(),
            R"(com.quorvane.lgsdkbridge.LGSdkBridge.bind(<activity>, "fromdoc", "Moskarin"))");
}
