/*
 * Keeps one record per ad type, starts the managers named by a JSON document, and passes load and
 * show requests on to them. InitSDK checks consent, then makes, configures, starts and stores the
 * manager of each accepted key before loading them all. Records, the started flag and the id
 * counter sit in one process-wide Registry, while mAllADType belongs to the component and sets the
 * order in which types are scanned. Managers report through the ADEvent members, and OnEnable must
 * have run for a completed or failed ad to be loaded again.
 */
#include "platform/ads/registry/ADMgr.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/ads/registry/ADMgrListener.h"
#include "platform/config/ClientStaticConfig.h"

// Tokens start at 1 and are not reused after a Remove, so a stale token matches no later handler.
int ADEvent::Add(Handler handler) {
  handlers_.emplace_back(next_, std::move(handler));
  return next_++;
}

// An unknown token changes nothing; the remaining handlers keep their order.
void ADEvent::Remove(int token) {
  for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
    if (it->first == token) {
      handlers_.erase(it);
      return;
    }
}

void ADEvent::Raise(EADSDKType type, const std::string& message) const {
  // A handler may add or remove handlers: call the ones present now.
  const auto calls = handlers_;
  // Because the copy is walked, a handler removed during this raise is still called once more, and
  // one added during it waits for the next raise.
  for (const auto& [token, handler] : calls) handler(type, message);
}

// The record holds a Component, so the interface is recovered by a cast on each call. Callers must
// expect null, both for an empty reference and for a component that is not an ad manager.
IADManager* ADMgrInfo::_adMgr() const {
  engine::Component* c = component.get();
  return c ? dynamic_cast<IADManager*>(c) : nullptr;
}

namespace {

// Records stay in the order they were first stored. The flag and counter outlive any one ADMgr
// component, so a second component finds the networks already started.
struct Registry {
  std::vector<std::pair<EADSDKType, ADMgrInfo>> dic;
  bool hasInitSDK = false;
  std::int64_t idGen = 1;
};

Registry& R() {
  static Registry registry;
  return registry;
}

// Registering a type again replaces its record in place.
void Store(EADSDKType type, IADManager* manager) {
  ADMgrInfo info{engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(manager))};
  for (auto& [t, record] : R().dic)
    if (t == type) {
      record = std::move(info);
      return;
    }
  R().dic.emplace_back(type, std::move(info));
}

// The pointer leads into the vector: adding a record of a new type may move the storage, so use it
// at once and do not keep it.
const ADMgrInfo* Record(int sdkType) {
  for (const auto& [type, info] : R().dic)
    if (static_cast<int>(type) == sdkType) return &info;
  return nullptr;
}

// These three are set from outside and are not part of Registry, so the reset at the end leaves
// them installed.
ADMgr::Factory factory = nullptr;
ADMgr::SharedLookup sharedLookup = nullptr;
void (*activationHook)() = nullptr;

// A setter's argument: a string as it is, a number as its decimal text.
bool SetterText(const nlohmann::ordered_json& value, std::string& out) {
  if (value.is_string()) {
    out = value.get<std::string>();
    return true;
  }
  if (value.is_number_integer()) {
    out = value.dump();
    return true;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // Whole numbers stay whole ("1234", not "1234.0").
    if (d == static_cast<double>(static_cast<long long>(d)) && d > -1e15 && d < 1e15)
      out = std::to_string(static_cast<long long>(d));
    else
      out = value.dump();
    return true;
  }
  return false;
}

// A manager entry's setters, in the document's order; anything else is logged and skipped.
void ApplySetters(IADManager& manager, const std::string& key, const nlohmann::ordered_json& entry) {
  if (!entry.is_object()) {
    engine::Log::Warning("ADMgr: \"" + key + "\": not an object; the manager keeps its defaults");
    return;
  }
  for (const auto& [setter, value] : entry.items()) {
    std::string text;
    if (setter != "SetAPPKEY" && setter != "SetPOSID") {
      engine::Log::Warning("ADMgr: \"" + key + "\": unknown setter \"" + setter + "\"; skipped");
    } else if (!SetterText(value, text)) {
      engine::Log::Warning("ADMgr: \"" + key + "\"." + setter + ": neither a text nor a number; skipped");
    } else if (setter == "SetAPPKEY") {
      manager.SetAPPKEY(text);
    } else {
      manager.SetPOSID(text);
    }
  }
}

}  // namespace

const std::vector<std::pair<EADSDKType, ADMgrInfo>>& ADMgr::mAdMgrDic() { return R().dic; }
bool ADMgr::mHasInitSDK() { return R().hasInitSDK; }
std::int64_t ADMgr::id_gen() { return R().idGen; }
const std::string& ADMgr::DEFAULT_USER() {
  static const std::string user = "UUID";
  return user;
}

// Until a factory is set, each manager key in a document counts as unknown and is skipped.
void ADMgr::SetManagerFactory(Factory f) { factory = f; }
void ADMgr::SetActivationHook(void (*hook)()) { activationHook = hook; }
void ADMgr::SetSharedLookup(SharedLookup lookup) { sharedLookup = lookup; }

void ADMgr::OnEnable() {
  // Enabling the component again must not add the handlers twice, or one completed ad would ask
  // for two loads.
  if (rejected_ || activated_) return;
  activated_ = true;
  // The reload runs before the show policy grants, the retry before it reports.
  OnADComplete.Add([this](EADSDKType type, const std::string&) { LoadAD(type, DEFAULT_USER(), false); });
  OnADLoadFail.Add([this](EADSDKType type, const std::string&) { LoadAD(type, DEFAULT_USER(), true); });
  OnADShow.Add([](EADSDKType, const std::string&) {});
  if (activationHook) activationHook();
}

void ADMgr::InitSDK(const std::string& jsonConfig) {
  // The flag is set only after a document was accepted, so a call turned away for consent or a bad
  // document can be repeated later, and calls after a success do nothing.
  if (R().hasInitSDK) return;
  // No ad network starts before the player agreed to the privacy terms.
  if (engine::PlayerPrefs::GetInt("Privary", 0) != 1) {
    engine::Log::Info("ADMgr: no privacy consent yet; the ad networks are not started");
    return;
  }
  if (InitSDKByJsonConfig(jsonConfig)) R().hasInitSDK = true;
}

bool ADMgr::InitSDKByJsonConfig(const std::string& jsonConfig) {
  if (jsonConfig.empty()) return false;
  // With exceptions switched off a syntax error yields a discarded value, tested next. The ordered
  // type keeps the document's key order, which becomes the scan order of mAllADType.
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(jsonConfig, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error("ADMgr: the configuration document is not a JSON object; no ad manager is made");
    return false;
  }
  for (const auto& [key, entry] : doc.items()) {
    // Configuration fields share this document with the manager keys and are passed over without a
    // warning.
    if (ClientStaticConfig::IsFieldName(key)) continue;
    IADManager* manager = CreateADMgrGameobjectByType(key);
    if (!manager) {
      engine::Log::Warning("ADMgr: unknown configuration key \"" + key + "\"; skipped");
      continue;
    }
    // The setters come before InitSDK so that the manager starts with its key and position already
    // in place.
    ApplySetters(*manager, key, entry);
    manager->InitSDK();
    const EADSDKType type = manager->SDKType();
    Store(type, manager);
    mAllADType.push_back(static_cast<int>(type));
  }
  // Loading waits until all managers are stored. An empty object `{}` gets here too and returns
  // true, which InitSDK takes as started.
  LoadADAutoAll();
  return true;
}

IADManager* ADMgr::CreateADMgrGameobjectByType(std::string_view className) {
  return factory ? factory(className) : nullptr;
}

void ADMgr::LoadADAutoAll() {
  // Works on a copy, so a manager that stores a record while loading cannot invalidate the loop.
  const auto entries = R().dic;
  for (const auto& [type, info] : entries) {
    IADManager* manager = info._adMgr();
    if (!manager) continue;
    // Each load gets its own number as user id. The counter starts at 1 and is raised first, so
    // the first two managers load with "2" and "3"; a record without a manager uses up no number.
    ++R().idGen;
    manager->ADLoad(std::to_string(R().idGen), false);
  }
}

IADManager* ADMgr::Registered(int sdkType) const {
  const ADMgrInfo* info = Record(sdkType);
  return info ? info->_adMgr() : nullptr;
}

void ADMgr::LoadAD(int sdkType, const std::string& userId, bool useCount) {
  if (IADManager* manager = Registered(sdkType)) manager->ADLoad(userId, useCount);
}

// EADStyle::None accepts a manager of any style; another value must equal the manager's own. An
// unregistered type has nothing cached.
bool ADMgr::HasCahced(int sdkType, EADStyle style) {
  IADManager* manager = Registered(sdkType);
  if (!manager) return false;
  if (style != EADStyle::None && style != manager->ADStyle()) return false;
  return manager->HasCached();
}

void ADMgr::ADLoad(int sdkType) {
  if (!R().hasInitSDK) return;
  // -1 stands for all types in mAllADType; another value asks for that type alone.
  if (sdkType != -1) {
    LoadADBySDKType(sdkType);
    return;
  }
  for (int type : mAllADType) LoadADBySDKType(type);
}

bool ADMgr::HasCached(int adStyle) { return R().hasInitSDK && HasCachedByStyle(static_cast<EADStyle>(adStyle)); }

bool ADMgr::HasCachedByStyle(EADStyle style) {
  for (int type : mAllADType)
    if (HasCahced(type, style)) return true;
  return false;
}

bool ADMgr::ShowADByADType(int sdkType) {
  IADManager* manager = Registered(sdkType);
  return manager && manager->ADShow();
}

// Tells whether the type is registered with exactly this style; the cache is not consulted, and
// None is no wildcard here as it is in HasCahced.
const ADMgrInfo* ADMgr::TryGetOneAD(int sdkType, EADStyle style) {
  const ADMgrInfo* info = Record(sdkType);
  IADManager* manager = info ? info->_adMgr() : nullptr;
  return manager && manager->ADStyle() == style ? info : nullptr;
}

// An unregistered type also answers RewardVideo, so the result does not prove that a manager
// exists.
EADStyle ADMgr::GetADStyle(int sdkType) {
  IADManager* manager = Registered(sdkType);
  return manager ? manager->ADStyle() : EADStyle::RewardVideo;
}

void ADMgr::ADForceClose(int sdkType) {
  if (IADManager* manager = Registered(sdkType)) manager->ADClose();
}

bool ADMgr::IsConfigAD() const { return !R().dic.empty(); }

// Appends the types of a comma-separated list to mAllADType without making managers or dropping
// duplicates. The result is false only for empty text: "201,x,202" adds 201 and 202, logs "x" and
// returns true.
bool ADMgr::ParseConfig(const std::string& config) {
  if (config.empty()) return false;
  std::size_t start = 0;
  while (start <= config.size()) {
    const std::size_t comma = std::min(config.find(',', start), config.size());
    int value = 0;
    const auto [end, error] = std::from_chars(config.data() + start, config.data() + comma, value);
    // The whole piece must be used up, so "20a" is refused; from_chars skips no blanks, so " 202"
    // is refused as well.
    if (error == std::errc() && end == config.data() + comma)
      mAllADType.push_back(value);
    else
      engine::Log::Error("ADMgr: \"" + config.substr(start, comma - start) + "\" is not a whole number; skipped");
    // Without a further comma `comma` equals the size, and this step moves `start` past it to end
    // the loop. A trailing comma leaves one empty piece, which is logged.
    start = comma + 1;
  }
  return true;
}

// Asks for a load only when nothing is cached for the type, so repeated calls do not replace a
// waiting ad.
void ADMgr::LoadADBySDKType(int sdkType) {
  if (sdkType != -1 && !HasCahced(sdkType, EADStyle::None)) LoadAD(sdkType, DEFAULT_USER(), false);
}

void ADMgr::ADShowBase(EADStyle style) {
  if (!R().hasInitSDK) return;
  // Shows the first cached ad of the style; the listener runs it once more after 1.0 s.
  auto step = [style](bool flag) {
    // The step may run a second later, so it looks the registry up again instead of capturing
    // `this`.
    ADMgr* registry = ADMgr::Instance();
    if (!registry) return;
    // The copy keeps the loop valid if showing or loading an ad changes the list.
    const std::vector<int> types = registry->mAllADType;
    for (int type : types) {
      if (!registry->TryGetOneAD(type, style)) continue;
      // Both runs pass false, so an ad is shown only when cached. Say A and B share the style and
      // only B is cached: A is asked to load, B is shown, and Clear cancels the second run. A show
      // that returns false lets the scan go on to the next type.
      if (flag || registry->HasCahced(type, style)) {
        if (registry->ShowADByADType(type)) {
          if (ADMgrListener* listener = ADMgrListener::Instance()) listener->Clear();
          return;
        }
      } else {
        registry->LoadADBySDKType(type);
      }
    }
  };
  // Registered before the first run, so that a show that succeeds at once has a pending retry to
  // cancel.
  if (ADMgrListener* listener = ADMgrListener::Instance()) listener->Register(step);
  step(false);
}

// Starts and stores one manager by number, without touching mAllADType or the started flag: LoadAD
// reaches it by type, but scans over mAllADType do not. Numbers outside the table get the log line
// only.
void ADMgr::InitSDKByType(int sdkType) {
  static constexpr int kTypes[] = {201, 202, 401, 402, 403, 404, 405, 501, 502, 503, 701, 702, 703, 803};
  const bool known = std::find(std::begin(kTypes), std::end(kTypes), sdkType) != std::end(kTypes);
  IADManager* manager = known && sharedLookup ? sharedLookup(sdkType) : nullptr;
  if (!manager) {
    engine::Log::Info("other ad sdk");
    return;
  }
  manager->InitSDK();
  Store(static_cast<EADSDKType>(sdkType), manager);
}

void RegisterADMgrTypes() {
  ARENA_REGISTER_TYPE(ADMgr);
  engine::RegisterReset([] {
    // The id counter also returns to 1, so the load ids repeat from "2" in the next test.
    R() = Registry{};
    ADMgr::ForgetInstance();
  });
}
