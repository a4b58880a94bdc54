/*
 * Pins down how a ClientStaticConfig record is filled from JSON text: it starts from the defaults
 * and takes over the fields that the document names with a value of the right type. ExpectDefaults
 * spells the defaults out as literals, and that gives meaning to the later tests, which use a
 * default-built record as their expected value. Those tests compare whole records, so a change to
 * an unrelated field fails too. LogCapture separates what is ignored silently from what must be
 * reported.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"
#include "platform/config/ClientStaticConfig.h"
#include "support/Fixtures.h"

namespace {

// Copies the whole file through its stream buffer. A file that cannot be opened is not reported
// here: the text comes back empty, FromJson then gives the default record, and the caller's field
// checks fail instead.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(TestFixtureDir() + "/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Compares against literals and not against another record, so a default changed in the class is
// noticed here. The checks are EXPECT and not ASSERT, so one run lists all the fields that differ.
// A new field needs a line here and one in the every-field test, or its default and its reading go
// unchecked.
void ExpectDefaults(const ClientStaticConfig& c) {
  EXPECT_EQ(c.VersionEnable, false);
  EXPECT_EQ(c.GameServerAdress, std::string(""));
  EXPECT_EQ(c.ResourceAdress, std::string(""));
  EXPECT_EQ(c.GameUrl, std::string(""));
  EXPECT_EQ(c.EnableADBanner, true);
  EXPECT_EQ(c.EnableADFullScreen, true);
  EXPECT_EQ(c.EnableADReward, true);
  EXPECT_EQ(c.EnableADInterstitial, true);
  EXPECT_EQ(c.EnableADSplash, true);
  EXPECT_EQ(c.EnableADNative, true);
  EXPECT_EQ(c.EnableGameLoginAD, 0);
  EXPECT_EQ(c.EnableADCount, 0);
  EXPECT_EQ(c.EnableADEndReport, 0);
  EXPECT_EQ(c.EnableInGameAD, 0);
  EXPECT_EQ(c.EnableInRoomAD, 0);
  EXPECT_EQ(c.EnableShopAD, 0);
  EXPECT_EQ(c.EnableReturnGameLoginAD, 0);
  EXPECT_EQ(c.EnableReturnButtonAD, 0);
  EXPECT_EQ(c.EnableSuitAD, 0);
  EXPECT_EQ(c.EnablePetEventAD, 0);
  EXPECT_EQ(c.EnablePettryAD, 0);
  EXPECT_EQ(c.EnableDmmInGameAd, 0);
  EXPECT_EQ(c.EnableDmmDieAd, 0);
  EXPECT_EQ(c.EnableDieTaskDoneAD, 0);
  EXPECT_EQ(c.EnableDieDiscussAD, 0);
  EXPECT_EQ(c.AD_Main_In, 0);
  EXPECT_EQ(c.AD_Main_Endin, 0);
  EXPECT_EQ(c.AD_Match_In, 0);
  EXPECT_EQ(c.AD_Mapintroduce_In, 0);
  EXPECT_EQ(c.AD_Battle_In, 0);
  EXPECT_EQ(c.AD_settle_In, 0);
  EXPECT_EQ(c.AD_Defeat_In, 0);
  EXPECT_EQ(c.AD_Victory_In, 0);
  // The one numeric Enable field that does not start at 0.
  EXPECT_EQ(c.EnableLoopAD, 2);
  EXPECT_EQ(c.TestAD, 0);
  EXPECT_TRUE(c.OrderADBanner.empty());
  EXPECT_TRUE(c.OrderADFullScreen.empty());
  EXPECT_TRUE(c.OrderADReward.empty());
  EXPECT_TRUE(c.OrderADInterstitial.empty());
  EXPECT_TRUE(c.OrderADSplash.empty());
  EXPECT_TRUE(c.OrderADNative.empty());
  EXPECT_EQ(c.EnableTaskDoneAD, 0);
  EXPECT_EQ(c.EnableDieAD, 0);
  EXPECT_EQ(c.ChatType, 0);
  EXPECT_EQ(c.EnableDayFreeVoice, false);
  EXPECT_EQ(c.FreeVoiceNumber, 0);
  EXPECT_EQ(c.IOSCheck, false);
  EXPECT_EQ(c.GameAINumber, 0);
  // Spelled with a capital V, unlike the three intervals below. Names are matched with their case,
  // as the ignored "pauseadnumber" key further down shows, so the spelling matters.
  EXPECT_EQ(c.MetaBannerADInterVal, 60);
  EXPECT_EQ(c.MetaInterADInterval, 60);
  EXPECT_EQ(c.MetaFullScreenADInterval, 60);
  EXPECT_EQ(c.MetaNativeADInterval, 60);
  EXPECT_EQ(c.AD_GameLogin, 0);
  EXPECT_EQ(c.AD_Death, 0);
  EXPECT_EQ(c.AD_End, 0);
  EXPECT_EQ(c.AD_ReturnToGameLogin, 0);
  EXPECT_EQ(c.AutoFire, false);
  EXPECT_EQ(c.AutoFireDefault, false);
  EXPECT_EQ(c.LoopTime, 120);
  // Kept as one text; the seven numbers are not split when the record is built or read.
  EXPECT_EQ(c.ModeProbability, std::string("100,100,100,100,100,100,0"));
  EXPECT_EQ(c.EnableStartWaveAD, 0);
  EXPECT_EQ(c.EnableEndWaveAD, 0);
  EXPECT_EQ(c.EnableStartShopAD, 0);
  EXPECT_EQ(c.EnableEndGameAD, 0);
  EXPECT_EQ(c.EnableBackToGameloginAD, 0);
  EXPECT_EQ(c.RebirthCount, 3);
  EXPECT_EQ(c.RebirthNeedADCount, 1);
  EXPECT_EQ(c.ShopBuyAssetCount, 3);
  EXPECT_EQ(c.ShopBuyAssetNeedADCount, 3);
  EXPECT_EQ(c.ShopAssetParameter, 100);
  EXPECT_EQ(c.CharacterADNumber, 99);
  EXPECT_EQ(c.PauseADNumber, 99);
}

}  // namespace

TEST(ClientStaticConfig, ConstructorAndInstanceHoldTheDefaults) {
  ExpectDefaults(ClientStaticConfig());
  // Instance is shared by the whole process, so a change that another test makes and does not
  // reset would show up here.
  ExpectDefaults(ClientStaticConfig::Instance);
}

TEST(ClientStaticConfig, InstanceIsBackToTheDefaultsAfterAReset) {
  // One number and one list are changed, so the reset has to restore a plain value as well as a
  // container.
  ClientStaticConfig::Instance.PauseADNumber = 3;
  ClientStaticConfig::Instance.OrderADReward = {"CSJ"};
  engine::ResetForTests();
  ExpectDefaults(ClientStaticConfig::Instance);
}

TEST(ClientStaticConfig, ReadsEveryFieldTheDocumentNamesAndIgnoresManagerEntries) {
  engine::LogCapture log;
  // The expected values all differ from the defaults, so a field that is not read is caught. The
  // numbers are 1000 plus the field's position counted from 0: EnableGameLoginAD is at position 10
  // and holds 1010, PauseADNumber is at 71 and holds 1071. Two numeric fields swapped in the
  // reader would therefore both fail.
  ClientStaticConfig c = ClientStaticConfig::FromJson(ReadFixture("config/every_field.json"));
  EXPECT_EQ(c.VersionEnable, true);
  EXPECT_EQ(c.GameServerAdress, "text of GameServerAdress");
  EXPECT_EQ(c.ResourceAdress, "text of ResourceAdress");
  EXPECT_EQ(c.GameUrl, "text of GameUrl");
  EXPECT_EQ(c.EnableADBanner, false);
  EXPECT_EQ(c.EnableADFullScreen, false);
  EXPECT_EQ(c.EnableADReward, false);
  EXPECT_EQ(c.EnableADInterstitial, false);
  EXPECT_EQ(c.EnableADSplash, false);
  EXPECT_EQ(c.EnableADNative, false);
  EXPECT_EQ(c.EnableGameLoginAD, 1010);
  EXPECT_EQ(c.EnableADCount, 1011);
  EXPECT_EQ(c.EnableADEndReport, 1012);
  EXPECT_EQ(c.EnableInGameAD, 1013);
  EXPECT_EQ(c.EnableInRoomAD, 1014);
  EXPECT_EQ(c.EnableShopAD, 1015);
  EXPECT_EQ(c.EnableReturnGameLoginAD, 1016);
  EXPECT_EQ(c.EnableReturnButtonAD, 1017);
  EXPECT_EQ(c.EnableSuitAD, 1018);
  EXPECT_EQ(c.EnablePetEventAD, 1019);
  EXPECT_EQ(c.EnablePettryAD, 1020);
  EXPECT_EQ(c.EnableDmmInGameAd, 1021);
  EXPECT_EQ(c.EnableDmmDieAd, 1022);
  EXPECT_EQ(c.EnableDieTaskDoneAD, 1023);
  EXPECT_EQ(c.EnableDieDiscussAD, 1024);
  EXPECT_EQ(c.AD_Main_In, 1025);
  EXPECT_EQ(c.AD_Main_Endin, 1026);
  EXPECT_EQ(c.AD_Match_In, 1027);
  EXPECT_EQ(c.AD_Mapintroduce_In, 1028);
  EXPECT_EQ(c.AD_Battle_In, 1029);
  EXPECT_EQ(c.AD_settle_In, 1030);
  EXPECT_EQ(c.AD_Defeat_In, 1031);
  EXPECT_EQ(c.AD_Victory_In, 1032);
  EXPECT_EQ(c.EnableLoopAD, 1033);
  EXPECT_EQ(c.TestAD, 1034);
  // The first entry of each list carries the name of its field, which shows up a list read into
  // the wrong one; the second checks that the order is kept.
  EXPECT_EQ(c.OrderADBanner, (std::vector<std::string>{"OrderADBanner-1", "MetaAd"}));
  EXPECT_EQ(c.OrderADFullScreen, (std::vector<std::string>{"OrderADFullScreen-1", "MetaAd"}));
  EXPECT_EQ(c.OrderADReward, (std::vector<std::string>{"OrderADReward-1", "MetaAd"}));
  EXPECT_EQ(c.OrderADInterstitial, (std::vector<std::string>{"OrderADInterstitial-1", "MetaAd"}));
  EXPECT_EQ(c.OrderADSplash, (std::vector<std::string>{"OrderADSplash-1", "MetaAd"}));
  EXPECT_EQ(c.OrderADNative, (std::vector<std::string>{"OrderADNative-1", "MetaAd"}));
  EXPECT_EQ(c.EnableTaskDoneAD, 1041);
  EXPECT_EQ(c.EnableDieAD, 1042);
  EXPECT_EQ(c.ChatType, 1043);
  EXPECT_EQ(c.EnableDayFreeVoice, true);
  EXPECT_EQ(c.FreeVoiceNumber, 1045);
  EXPECT_EQ(c.IOSCheck, true);
  EXPECT_EQ(c.GameAINumber, 1047);
  EXPECT_EQ(c.MetaBannerADInterVal, 1048);
  EXPECT_EQ(c.MetaInterADInterval, 1049);
  EXPECT_EQ(c.MetaFullScreenADInterval, 1050);
  EXPECT_EQ(c.MetaNativeADInterval, 1051);
  EXPECT_EQ(c.AD_GameLogin, 1052);
  EXPECT_EQ(c.AD_Death, 1053);
  EXPECT_EQ(c.AD_End, 1054);
  EXPECT_EQ(c.AD_ReturnToGameLogin, 1055);
  EXPECT_EQ(c.AutoFire, true);
  EXPECT_EQ(c.AutoFireDefault, true);
  EXPECT_EQ(c.LoopTime, 1058);
  EXPECT_EQ(c.ModeProbability, "text of ModeProbability");
  EXPECT_EQ(c.EnableStartWaveAD, 1060);
  EXPECT_EQ(c.EnableEndWaveAD, 1061);
  EXPECT_EQ(c.EnableStartShopAD, 1062);
  EXPECT_EQ(c.EnableEndGameAD, 1063);
  EXPECT_EQ(c.EnableBackToGameloginAD, 1064);
  EXPECT_EQ(c.RebirthCount, 1065);
  EXPECT_EQ(c.RebirthNeedADCount, 1066);
  EXPECT_EQ(c.ShopBuyAssetCount, 1067);
  EXPECT_EQ(c.ShopBuyAssetNeedADCount, 1068);
  EXPECT_EQ(c.ShopAssetParameter, 1069);
  EXPECT_EQ(c.CharacterADNumber, 1070);
  EXPECT_EQ(c.PauseADNumber, 1071);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ClientStaticConfig, AbsentFieldsKeepTheirDefaults) {
  ClientStaticConfig c = ClientStaticConfig::FromJson(R"({"PauseADNumber": 3, "OrderADReward": ["CSJ", "GDT"]})");
  EXPECT_EQ(c.PauseADNumber, 3);
  EXPECT_EQ(c.OrderADReward, (std::vector<std::string>{"CSJ", "GDT"}));
  // Defaults plus the two named fields. Comparing whole records proves that reading these two
  // touched nothing else.
  ClientStaticConfig expected;
  expected.PauseADNumber = 3;
  expected.OrderADReward = {"CSJ", "GDT"};
  EXPECT_EQ(c, expected);
}

TEST(ClientStaticConfig, KeysThatNameNoFieldAreIgnoredSilently) {
  engine::LogCapture log;
  // "pauseadnumber" differs from a real field in case alone and still counts as unknown:
  // PauseADNumber stays at 99, not 1.
  ClientStaticConfig c = ClientStaticConfig::FromJson(
      R"({"CSJRewardADMgr": {"SetAPPKEY": "1", "SetPOSID": 2}, "KSBannerADMgr": {}, "pauseadnumber": 1,
          "Unknown": [1, 2]})");
  EXPECT_EQ(c, ClientStaticConfig());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ClientStaticConfig, AFieldOfTheWrongTypeKeepsItsDefaultAndIsLoggedByName) {
  struct Case {
    const char* field;
    const char* value;
  };
  // No value is converted: the number 0 is not false, the text "3" is not 3, and 3.5 is refused,
  // not cut to 3. A null counts as a wrong type, not as an absent field, so it is logged.
  // 4294967296 is 2^32 and would wrap to 0 in 32 bits; -2147483649 is one below the smallest
  // 32-bit integer.
  const Case cases[] = {
      {"EnableADReward", R"("false")"}, {"EnableADBanner", "0"},         {"PauseADNumber", "3.5"},
      {"PauseADNumber", R"("3")"},      {"PauseADNumber", "true"},       {"PauseADNumber", "null"},
      {"RebirthCount", "4294967296"},   {"RebirthCount", "-2147483649"}, {"ModeProbability", "100"},
      {"ModeProbability", "null"},      {"OrderADReward", R"("CSJ")"},   {"OrderADReward", R"({"a": "CSJ"})"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.field) + " = " + k.value);
    // Made anew for each case, so a message from an earlier case cannot satisfy the check below.
    engine::LogCapture log;
    // The value is pasted in as raw JSON, which is why the text cases bring their own quotes. The
    // third case gives {"ShopAssetParameter": 7, "PauseADNumber": 3.5}.
    std::string doc = std::string(R"({"ShopAssetParameter": 7, ")") + k.field + "\": " + k.value + "}";
    ClientStaticConfig c = ClientStaticConfig::FromJson(doc);
    ClientStaticConfig expected;
    expected.ShopAssetParameter = 7;  // the other fields of the document are still read
    EXPECT_EQ(c, expected);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("\"") + k.field + "\""));
  }
}

TEST(ClientStaticConfig, AnOrderEntryThatIsNotATextIsSkippedAndTheRestKept) {
  engine::LogCapture log;
  // Entries are numbered by their place in the document, refused ones included: 1 is entry 0 and
  // ["KS"] is entry 4, although just two texts are kept. A list inside the list is not flattened,
  // so "KS" does not appear.
  ClientStaticConfig c = ClientStaticConfig::FromJson(R"({"OrderADReward": [1, "CSJ", null, "GDT", ["KS"]]})");
  EXPECT_EQ(c.OrderADReward, (std::vector<std::string>{"CSJ", "GDT"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"OrderADReward\" entry 0"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"OrderADReward\" entry 4"));
}

TEST(ClientStaticConfig, IntegersAtTheEdgesOfTheRangeAreRead) {
  ClientStaticConfig c = ClientStaticConfig::FromJson(R"({"RebirthCount": -2147483648, "LoopTime": 2147483647})");
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would have a
  // wider type.
  EXPECT_EQ(c.RebirthCount, -2147483647 - 1);
  EXPECT_EQ(c.LoopTime, 2147483647);
}

TEST(ClientStaticConfig, ADocumentThatIsNotAnObjectGivesTheDefaultRecord) {
  // Two of these contain a usable-looking PauseADNumber. Inside an array it is not searched for,
  // and in the object that lacks its closing brace the 3 already seen must not survive: the field
  // stays at 99. A document has to parse as a whole before a field is taken from it.
  const char* docs[] = {"",         "[]",   "[{\"PauseADNumber\": 3}]", "5",
                        "\"text\"", "null", "{\"PauseADNumber\": 3",    "not json at all"};
  for (const char* doc : docs) {
    SCOPED_TRACE(doc);
    engine::LogCapture log;
    EXPECT_EQ(ClientStaticConfig::FromJson(doc), ClientStaticConfig());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ClientStaticConfig"));
  }
}
