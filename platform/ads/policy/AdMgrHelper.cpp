/*
 * Decides whether and from which network an ad is shown, and hands the outcome back to the caller.
 * ShowAD stores the caller's callbacks, Timewait applies the intervals, and the Show method of the
 * kind picks a manager from its table in the configured order. The managers' outcomes come back as
 * ADMgr events, to which Init must have subscribed. Those handlers run the stored callbacks once
 * and report the event. All state sits in one Statics object, so there is one set of callbacks at
 * a time, not one per ad.
 */
#include "platform/ads/policy/AdMgrHelper.h"

#include <utility>

#include "engine/core/TestReset.h"
#include "engine/io/Random.h"
#include "engine/time/LocalClock.h"
#include "platform/ads/managers/ADManagers.h"
#include "platform/ads/registry/ADMgr.h"
#include "platform/config/ClientStaticConfig.h"
#include "platform/config/Reporter.h"
#include "run_model/events/EventHelper.h"

namespace {

// Everything a test reset has to restore lives here, so a new field is reset without further code.
struct Statics {
  bool initialised = false;  // the stamps were set (the class's first use)
  bool hasInit = false;
  // Only at 0 does a completion run the success call; see OnAdComplete.
  int AD_HANDLE = 0;
  AdMgrHelper::Call mSuccessCall, mdFailCall, mShowCall, mCloseCall, mSkipCall, mOnClick;
  std::int64_t timeFullStamp = 0, timeInterStamp = 0, timeBannerStamp = 0, timeNativeStamp = 0;
  bool closeBanner = false;
  bool hadSwtichScene = false;
  int tokens[7] = {};
  std::vector<int> requested;
};

Statics& S() {
  static Statics statics;
  // The stamps start at the time of first use, so the first full-screen, interstitial or native ad
  // also waits a whole interval.
  if (!statics.initialised) {
    statics.initialised = true;
    const std::int64_t now = AdMgrHelper::Clock();
    statics.timeFullStamp = statics.timeInterStamp = statics.timeBannerStamp = statics.timeNativeStamp = now;
  }
  return statics;
}

// Cleared before the call, so the call may store a new one.
void CallOnce(AdMgrHelper::Call& call) {
  // The local copy keeps the callable alive while it runs, even if it calls ShowAD and overwrites
  // the slot.
  if (AdMgrHelper::Call c = std::exchange(call, nullptr)) c();
}

// How the policy asks the manager a token selects.
enum class Treat { Usual, LoadOwn, ShowDirect };

// One row of a table: the config token, the manager behind it and how to ask it. The randomId flag
// matters only for Treat::Usual, the one treatment that asks the registry for a load. The instance
// is a function, so no manager is fetched until Ask needs it.
struct Choice {
  const char* token;
  EADSDKType type;
  Treat treat;
  bool randomId;
  IADManager* (*instance)();
};

template <class M>
IADManager* Shared() {
  return SingletonBehavior<M>::Instance();
}

// clang-format off
const Choice kBanner[] = {
    {"XMI", EADSDKType::XMBanner, Treat::LoadOwn, false, &Shared<XMBannerADMgr>},
    {"HUAWEI", EADSDKType::HuaWeiBanner, Treat::Usual, false, &Shared<HuaweiBannerADMgr>},
    {"GDT", EADSDKType::GDTBanner, Treat::Usual, true, &Shared<GDTBannerADMgr>},
    {"CSJ", EADSDKType::CSJBanner, Treat::Usual, true, &Shared<CSJBannerADMgr>},
    {"M4399", EADSDKType::ADUnionBanner, Treat::Usual, true, &Shared<ADUnionBannerADMgr>},
    {"GAD", EADSDKType::GADBanner, Treat::Usual, true, &Shared<GADBanner>},
    {"M233", EADSDKType::MetaAdBanner, Treat::Usual, true, &Shared<MetaAdBannerADMgr>},
};
// GDT uses the same type and manager here as in kInterstitial, since its bridge class has no
// full-screen methods of its own.
const Choice kFullScreen[] = {
    {"CSJ", EADSDKType::CSJFullscreen, Treat::Usual, true, &Shared<CSJFullscreenADMgr>},
    {"GDT", EADSDKType::GDTInter, Treat::Usual, true, &Shared<GDTInterADMgr>},
    {"M233", EADSDKType::MetaAdFull, Treat::Usual, true, &Shared<MetaAdFullscreenMgr>},
    {"KS", EADSDKType::KSFullScreen, Treat::ShowDirect, false, &Shared<KSFullScreenADMgr>},
};
const Choice kReward[] = {
    {"XMI", EADSDKType::XMReward, Treat::Usual, false, &Shared<XMVideoADMgr>},
    {"KS", EADSDKType::KSReward, Treat::ShowDirect, false, &Shared<KSRewardADMgr>},
    {"HUAWEI", EADSDKType::HuaWeiReward, Treat::Usual, false, &Shared<HuaweiRewardADMgr>},
    {"GDT", EADSDKType::GDTReward, Treat::Usual, true, &Shared<GDTRewardADMgr>},
    {"CSJ", EADSDKType::CSJReward, Treat::Usual, true, &Shared<CSJRewardADMgr>},
    {"M4399", EADSDKType::ADUnionVideo, Treat::Usual, true, &Shared<ADUnionVideoADMgr>},
    {"GAD", EADSDKType::GADReward, Treat::Usual, false, &Shared<GADReward>},
    {"M233", EADSDKType::MetaAdVideo, Treat::Usual, true, &Shared<MetaAdVideoADMgr>},
};
const Choice kInterstitial[] = {
    {"KS", EADSDKType::KSInterstitial, Treat::ShowDirect, false, &Shared<KSInterstitialADMgr>},
    {"HUAWEI", EADSDKType::HuaWeiInter, Treat::Usual, false, &Shared<HuaweiInterstitialADMgr>},
    {"GDT", EADSDKType::GDTInter, Treat::Usual, true, &Shared<GDTInterADMgr>},
    {"CSJ", EADSDKType::CSJInterstitial, Treat::Usual, true, &Shared<CSJInterstitialADMgr>},
    {"M4399", EADSDKType::ADUnionInter, Treat::Usual, true, &Shared<ADUnionInterstitialADMgr>},
    {"GAD", EADSDKType::GADInterstitial, Treat::Usual, true, &Shared<GADInterstitial>},
    {"M233", EADSDKType::MetaAdInter, Treat::Usual, true, &Shared<MetaAdInterstitialADMgr>},
};
// XM native and banner ads are LoadOwn because their bridge shows them as soon as they are loaded.
const Choice kNative[] = {
    {"XMI", EADSDKType::XMNative, Treat::LoadOwn, false, &Shared<XMNativeADMgr>},
};
const Choice kSplash = {"HUAWEI", EADSDKType::HuaWeiSplash, Treat::Usual, true, &Shared<HuaweiSplashADMgr>};
// clang-format on

template <std::size_t N>
const Choice* Find(const Choice (&table)[N], const std::string& token) {
  for (const Choice& c : table)
    if (token == c.token) return &c;
  // Null means the token has no manager for this kind of ad; Walk then tries the next token.
  return nullptr;
}

std::string LoadId(bool random) { return random ? std::to_string(engine::Random::Range(1, 10000000)) : std::string(); }

// Asks a token's manager as its treatment says; the usual one shows a cached
// ad, else asks the registry for a load.
bool Ask(const Choice& c) {
  // The result says whether a manager was asked to bring up an ad now. False means that only a
  // load was requested, so a later call may find the ad cached.
  IADManager* manager = c.instance();
  switch (c.treat) {
    case Treat::LoadOwn:
      AdMgrHelper::DottingReport(c.type, "Request");
      manager->ADLoad("", false);
      return true;
    case Treat::ShowDirect:
      // HasCached is not asked, because the KS bridge loads an ad as it shows it.
      AdMgrHelper::DottingReport(c.type, "Request");
      manager->ADShow();
      return true;
    case Treat::Usual: break;
  }
  if (manager->HasCached()) {
    // "Request" is reported only when a cached ad is about to show, not when a load is requested
    // below.
    AdMgrHelper::DottingReport(c.type, "Request");
    manager->ADShow();
    return true;
  }
  if (ADMgr* registry = ADMgr::Instance()) registry->LoadAD(c.type, LoadId(c.randomId), false);
  return false;
}

// Asks only the first token that the table knows, even if that manager has nothing cached. With
// the order "ABC", "GDT", "CSJ", the unknown "ABC" is skipped, GDT is asked and its answer
// returned; CSJ gets no turn.
template <std::size_t N>
bool Walk(bool enabled, const std::vector<std::string>& order, const Choice (&table)[N]) {
  if (!enabled) return false;
  for (const std::string& token : order)
    if (const Choice* c = Find(table, token)) return Ask(*c);
  return false;
}

// Passes the interval when enough time went by, spending the stamp.
bool Interval(std::int64_t& stamp, int interval) {
  // With stamp 100 and interval 60, a request at 159 is refused and leaves the stamp alone; one at
  // 160 passes and sets it to 160, so the next can pass at 220. If the clock is set back, the
  // difference turns negative and requests are refused until it catches up.
  const std::int64_t now = AdMgrHelper::Clock();
  if (now - stamp < interval) return false;
  stamp = now;
  return true;
}

bool In(EADSDKType type, std::initializer_list<int> set) {
  for (int t : set)
    if (static_cast<int>(type) == t) return true;
  return false;
}

}  // namespace

// The clock counts seconds, so the intervals in the config are seconds too.
std::int64_t AdMgrHelper::Clock() { return engine::LocalClock::NowSeconds(); }
bool AdMgrHelper::hasInit() { return S().hasInit; }
bool AdMgrHelper::closeBanner() { return S().closeBanner; }
bool AdMgrHelper::hadSwtichScene() { return S().hadSwtichScene; }
bool AdMgrHelper::HasSuccessCall() { return static_cast<bool>(S().mSuccessCall); }
const std::vector<int>& AdMgrHelper::RequestedKinds() { return S().requested; }

// Replaces all six callbacks before the policy decides, so those of an earlier ad are lost and the
// new ones stay stored even when this returns false. A later event can still run them.
bool AdMgrHelper::ShowAD(int type, Call successCall, Call failCall, Call showCall, Call closeCall, Call skipCall,
                         Call onClick) {
  Statics& s = S();
  if (s.requested.size() >= 4096) s.requested.erase(s.requested.begin());
  // Recorded before any check, so refused and unknown kinds are in the list too.
  s.requested.push_back(type);
  s.AD_HANDLE = 0;
  s.mSuccessCall = std::move(successCall);
  s.mdFailCall = std::move(failCall);
  s.mShowCall = std::move(showCall);
  s.mCloseCall = std::move(closeCall);
  s.mSkipCall = std::move(skipCall);
  s.mOnClick = std::move(onClick);
  return ShowADGeneral(type);
}

bool AdMgrHelper::ShowADGeneral(int type) {
  // The wait is checked first and spends the interval, even if no ad is cached or the kind is
  // disabled.
  if (!Timewait(type)) return false;
  switch (type) {
    case 1: return ShowBanner();
    case 2: return ShowFullScreen();
    case 3: return ShowReward();
    case 4: return ShowInterstitial();
    case 5: return ShowSplash();
    case 6: return ShowNative();
    default: return false;
  }
}

bool AdMgrHelper::Timewait(int type) {
  const ClientStaticConfig& config = ClientStaticConfig::Instance;
  Statics& s = S();
  // In test mode unknown kinds pass here as well; the switch in ShowADGeneral refuses them.
  if (config.TestAD != 0) return true;
  switch (type) {
    // Rewarded and splash ads have no interval.
    case 3:
    case 5: return true;
    case 2: return Interval(s.timeFullStamp, config.MetaFullScreenADInterval);
    case 4: return Interval(s.timeInterStamp, config.MetaInterADInterval);
    case 6: return Interval(s.timeNativeStamp, config.MetaNativeADInterval);
    case 1:
      // Once a MetaAd banner was closed, banners wait for the interval and a scene switch.
      if (!s.closeBanner) return true;
      // The scene switch is tested first, so the stamp is not spent while it is still missing. The
      // stamp dates from first use or the last pass here, not from the banner's close.
      if (!s.hadSwtichScene || !Interval(s.timeBannerStamp, config.MetaBannerADInterVal)) return false;
      s.closeBanner = false;
      return true;
    default: return false;
  }
}

bool AdMgrHelper::ShowBanner() {
  return Walk(ClientStaticConfig::Instance.EnableADBanner, ClientStaticConfig::Instance.OrderADBanner, kBanner);
}
bool AdMgrHelper::ShowFullScreen() {
  return Walk(ClientStaticConfig::Instance.EnableADFullScreen, ClientStaticConfig::Instance.OrderADFullScreen,
              kFullScreen);
}
bool AdMgrHelper::ShowReward() {
  return Walk(ClientStaticConfig::Instance.EnableADReward, ClientStaticConfig::Instance.OrderADReward, kReward);
}
bool AdMgrHelper::ShowInterstitial() {
  return Walk(ClientStaticConfig::Instance.EnableADInterstitial, ClientStaticConfig::Instance.OrderADInterstitial,
              kInterstitial);
}
bool AdMgrHelper::ShowNative() {
  return Walk(ClientStaticConfig::Instance.EnableADNative, ClientStaticConfig::Instance.OrderADNative, kNative);
}

// Unlike Walk, this goes on after a failed Ask. Each Huawei entry without a cached splash requests
// another load with a fresh random id.
bool AdMgrHelper::ShowSplash() {
  if (!ClientStaticConfig::Instance.EnableADSplash) return false;
  // Every Huawei entry is tried in turn: the first cached splash shows.
  for (const std::string& token : ClientStaticConfig::Instance.OrderADSplash)
    if (token == kSplash.token && Ask(kSplash)) return true;
  return false;
}

void AdMgrHelper::Init() {
  Statics& s = S();
  if (s.hasInit) return;
  ADMgr* registry = ADMgr::Instance();
  // Returning before hasInit is set lets a later call try again once the registry exists.
  if (!registry) return;
  s.hasInit = true;
  // Pointers to members let one loop subscribe to all seven events. The index ties each row to its
  // slot in tokens, so the table, the array and the loop bound must change together.
  const struct {
    ADEvent ADMgr::*event;
    void (*handler)(EADSDKType, const std::string&);
  } subscriptions[7] = {
      {&ADMgr::OnADComplete, &OnAdComplete}, {&ADMgr::OnADClose, &OnAdClose},   {&ADMgr::OnADClicked, &OnAdClicked},
      {&ADMgr::OnADShow, &OnAdShow},         {&ADMgr::OnADSkiped, &OnAdSkiped}, {&ADMgr::OnADLoadOk, &OnAdLoadOk},
      {&ADMgr::OnADLoadFail, &OnAdLoadFail},
  };
  for (int i = 0; i < 7; ++i) {
    ADEvent& event = registry->*subscriptions[i].event;
    event.Remove(s.tokens[i]);
    s.tokens[i] = event.Add(subscriptions[i].handler);
  }
}

void AdMgrHelper::OnAdComplete(EADSDKType type, const std::string& data) {
  // A non-zero handle holds back the reward, but the completion is still reported. ShowAD sets the
  // handle to 0 again.
  if (S().AD_HANDLE == 0) HandleAdComplete(type, data);
  DottingReport(type, "Complete");
}

void AdMgrHelper::HandleAdComplete(EADSDKType type, const std::string& /*data*/) {
  // Taken before the call: a second completion of the same ad finds nothing to grant.
  Call success = std::exchange(S().mSuccessCall, nullptr);
  // For a type that gives no reward the success call has already been taken and is dropped unrun.
  if (success && IsRewardType(type)) {
    EventHelper::DispatchWatchRewardAD();
    success();
  }
}

void AdMgrHelper::HandleAdFail(EADSDKType /*type*/, const std::string& /*data*/) { CallOnce(S().mdFailCall); }

// The flags change after the close call, so a banner requested inside that call is still judged by
// the old ones. Only a MetaAd banner makes later banners wait.
void AdMgrHelper::OnAdClose(EADSDKType type, const std::string& /*data*/) {
  CallOnce(S().mCloseCall);
  DottingReport(type, "Close");
  if (type == EADSDKType::MetaAdBanner) {
    S().closeBanner = true;
    S().hadSwtichScene = false;
  }
}

void AdMgrHelper::OnAdClicked(EADSDKType type, const std::string& /*data*/) {
  CallOnce(S().mOnClick);
  DottingReport(type, "Click");
}

void AdMgrHelper::OnAdSkiped(EADSDKType type, const std::string& /*data*/) {
  CallOnce(S().mSkipCall);
  DottingReport(type, "Skip");
}

void AdMgrHelper::OnAdShow(EADSDKType type, const std::string& /*data*/) {
  CallOnce(S().mShowCall);
  DottingReport(type, "Show");
}

// Load results are only reported; neither handler runs a stored call.
void AdMgrHelper::OnAdLoadFail(EADSDKType type, const std::string& /*data*/) { DottingReport(type, "LoadFail"); }
void AdMgrHelper::OnAdLoadOk(EADSDKType type, const std::string& /*data*/) { DottingReport(type, "LoadOk"); }

void AdMgrHelper::SwitchAdHandle(int handle) { S().AD_HANDLE = handle; }

// These lists hold the numeric values of EADSDKType and must follow it. A type in no list is not
// reported, and a rewarded type missing from the first one would not run the success call.
bool AdMgrHelper::IsRewardType(EADSDKType t) { return In(t, {101, 401, 502, 701, 802, 901, 1003, 1103}); }
bool AdMgrHelper::IsBannerType(EADSDKType t) { return In(t, {103, 403, 503, 703, 803, 1001, 1101}); }
bool AdMgrHelper::IsInterType(EADSDKType t) { return In(t, {102, 404, 702, 801, 902, 1002}); }
bool AdMgrHelper::IsFullScreenType(EADSDKType t) { return In(t, {402, 804, 903}); }
bool AdMgrHelper::IsNative(EADSDKType t) { return In(t, {1104}); }
bool AdMgrHelper::IsSplashType(EADSDKType t) { return In(t, {1004}); }

// Builds the event name from category, type name and action: a banner type named "X" that shows
// gives "ev_ADBanner_X_Show". Types with "GAD" anywhere in their name are left out. No value
// stands in two lists, so the order of the tests does not matter.
void AdMgrHelper::DottingReport(EADSDKType type, const std::string& action) {
  const std::string name = EADSDKTypeName(type);
  if (name.find("GAD") != std::string::npos) return;
  const char* category = IsBannerType(type)       ? "ADBanner_"
                         : IsFullScreenType(type) ? "ADFullScreen_"
                         : IsRewardType(type)     ? "ADReward_"
                         : IsInterType(type)      ? "ADInter_"
                         : IsNative(type)         ? "ADNative_"
                         : IsSplashType(type)     ? "ADSplash_"
                                                  : nullptr;
  if (!category) return;
  Reporter::Event("ev_" + std::string(category) + name + "_" + action);
}

// Hands Init to ADMgr as its activation hook. The reset puts back a fresh Statics, so the next use
// stamps the clock anew and Init can subscribe again.
void RegisterAdMgrHelperTypes() {
  ADMgr::SetActivationHook(&AdMgrHelper::Init);
  engine::RegisterReset([] { S() = Statics{}; });
}
