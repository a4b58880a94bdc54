#pragma once

#include <string>
#include <string_view>
#include <vector>

// The record of the remote configuration document fetched at start-up: ad
// switches, ad order lists, ad intervals and the ad-paid rewards. Every reader
// takes its field from `Instance` when it needs it.
//
// Ad-kind integers of the placement fields: 1 banner, 2 full-screen video,
// 3 rewarded video, 4 interstitial, 5 splash, 6 native; anything else shows nothing.
class ClientStaticConfig {
 public:
  // The record in force: the defaults until the start-up stores the one read
  // from the document. Reset to the defaults between tests.
  static ClientStaticConfig Instance;

  ClientStaticConfig() = default;

  // Builds a record from the document's text. Top-level keys that name a field
  // set it; every other key (the ad-network manager entries among them) is
  // ignored. A field absent from the document keeps its default; a field whose
  // value has the wrong JSON type keeps its default and is logged by name. Text
  // that is not a JSON object gives the default record and an error line.
  static ClientStaticConfig FromJson(std::string_view text);

  // Whether a top-level key of the document names one of the record's fields.
  static bool IsFieldName(std::string_view key);

  bool operator==(const ClientStaticConfig&) const = default;

  bool VersionEnable = false;
  std::string GameServerAdress;
  std::string ResourceAdress;
  std::string GameUrl;
  bool EnableADBanner = true;        // banners may be shown at all
  bool EnableADFullScreen = true;    // full-screen videos may be shown at all
  bool EnableADReward = true;        // rewarded videos may be shown at all
  bool EnableADInterstitial = true;  // interstitials may be shown at all
  bool EnableADSplash = true;        // splash ads may be shown at all
  bool EnableADNative = true;        // native ads may be shown at all
  int EnableGameLoginAD = 0;
  int EnableADCount = 0;
  int EnableADEndReport = 0;
  int EnableInGameAD = 0;
  int EnableInRoomAD = 0;
  int EnableShopAD = 0;
  int EnableReturnGameLoginAD = 0;
  int EnableReturnButtonAD = 0;
  int EnableSuitAD = 0;
  int EnablePetEventAD = 0;
  int EnablePettryAD = 0;
  int EnableDmmInGameAd = 0;
  int EnableDmmDieAd = 0;
  int EnableDieTaskDoneAD = 0;
  int EnableDieDiscussAD = 0;
  int AD_Main_In = 0;
  int AD_Main_Endin = 0;
  int AD_Match_In = 0;
  int AD_Mapintroduce_In = 0;
  int AD_Battle_In = 0;
  int AD_settle_In = 0;
  int AD_Defeat_In = 0;
  int AD_Victory_In = 0;
  int EnableLoopAD = 2;
  int TestAD = 0;                                // non-zero lets every ad pass the interval test
  std::vector<std::string> OrderADBanner;        // network tokens for banners, first choice first
  std::vector<std::string> OrderADFullScreen;    // the same for full-screen videos
  std::vector<std::string> OrderADReward;        // the same for rewarded videos
  std::vector<std::string> OrderADInterstitial;  // the same for interstitials
  std::vector<std::string> OrderADSplash;        // the same for splash ads
  std::vector<std::string> OrderADNative;        // the same for native ads
  int EnableTaskDoneAD = 0;
  int EnableDieAD = 0;
  int ChatType = 0;
  bool EnableDayFreeVoice = false;
  int FreeVoiceNumber = 0;
  bool IOSCheck = false;
  int GameAINumber = 0;
  int MetaBannerADInterVal = 60;      // seconds between banners once a banner was closed
  int MetaInterADInterval = 60;       // seconds between interstitials
  int MetaFullScreenADInterval = 60;  // seconds between full-screen videos
  int MetaNativeADInterval = 60;      // seconds between native ads
  int AD_GameLogin = 0;
  int AD_Death = 0;
  int AD_End = 0;
  int AD_ReturnToGameLogin = 0;
  bool AutoFire = false;
  bool AutoFireDefault = false;
  int LoopTime = 120;
  std::string ModeProbability = "100,100,100,100,100,100,0";
  int EnableStartWaveAD = 0;  // ad kind of the forced ad when a wave starts; 0 none
  int EnableEndWaveAD = 0;    // ad kind of the forced ad when a wave ends; 0 none
  int EnableStartShopAD = 0;  // ad kind of the forced ad when the shop opens; 0 none
  int EnableEndGameAD = 0;    // ad kind of the forced ad on the run-end page; 0 none
  int EnableBackToGameloginAD =
      0;                       // ad kind of the forced ad when the player leaves the run-end page for the menu; 0 none
  int RebirthCount = 3;        // rebirths a run allows; copied into the run record when a run is reset
  int RebirthNeedADCount = 1;  // rewarded videos to watch for one rebirth
  int ShopBuyAssetCount =
      3;  // ad-paid material purchases a wave allows; copied into the run record at every wave start
  int ShopBuyAssetNeedADCount = 3;  // rewarded videos to watch for one material purchase
  int ShopAssetParameter =
      100;  // materials per ad-paid purchase, multiplied by (the run record's wave number, counted from 0, + 1)
  int CharacterADNumber = 99;  // rewarded videos that unlock a locked character
  int PauseADNumber = 99;      // daily cap: from this many rewarded videos in a day on, forced ads stop
};
