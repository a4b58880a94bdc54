/*
 * Builds ad managers from their class names and finds shared ones by number. One macro list feeds
 * the name table, the list of names and the resets, so a class added there reaches all three. The
 * number switch is kept by hand beside it. `RegisterADManagersTypes` hands both ways in to
 * `ADMgr`: the factory, which makes a new manager at each call, and the lookup, which returns the
 * singleton.
 */
#include "platform/ads/managers/ADManagers.h"

#include <vector>

#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "platform/ads/registry/ADMgr.h"

// The managers with their own files (and their own type registration) and
// the GAD ones, which have no bridge; together the table's order.
// clang-format off
#define ARENA_BRIDGED_AD_MANAGERS(X)                                                                         \
  X(CSJRewardADMgr) X(CSJFullscreenADMgr) X(CSJBannerADMgr) X(CSJInterstitialADMgr) X(CSJNewInterstitialADMgr) \
  X(MetaAdBannerADMgr) X(MetaAdFullscreenMgr) X(MetaAdInterstitialADMgr) X(MetaAdVideoADMgr)                 \
  X(GDTBannerADMgr) X(GDTFullScreenADMgr) X(GDTInterADMgr) X(GDTRewardADMgr)                                 \
  X(ADUnionBannerADMgr) X(ADUnionInterstitialADMgr) X(ADUnionVideoADMgr)                                     \
  X(HuaweiBannerADMgr) X(HuaweiInterstitialADMgr) X(HuaweiRewardADMgr) X(HuaweiSplashADMgr)                  \
  X(XMBannerADMgr) X(XMInterstitialADMgr) X(XMVideoADMgr) X(XMNativeADMgr) X(XMSplashADMgr)                  \
  X(KSFullScreenADMgr) X(KSInterstitialADMgr) X(KSRewardADMgr) X(LGRewardADMgr) X(LGFullscreenADMgr)
#define ARENA_SHELL_AD_MANAGERS(X) X(GADBanner) X(GADInterstitial) X(GADReward)
// clang-format on
#define ARENA_AD_MANAGERS(X) ARENA_BRIDGED_AD_MANAGERS(X) ARENA_SHELL_AD_MANAGERS(X)

namespace {

struct Entry {
  // A view of a string literal made by the macro below, so it stays valid for the whole run.
  std::string_view name;
  IADManager* (*make)();
};

// A new object named after the class, carrying a new manager (never the
// shared instance's object: the document's entry is a manager of its own).
template <class T>
IADManager* Make() {
  engine::GameObject* go = engine::GameObject::Create(T::kClassName);
  return go->AddComponent<T>();
}

// Name and maker come from the same token: GADBanner becomes {"GADBanner", &Make<GADBanner>}, so
// the two can't drift apart.
#define ARENA_AD_ENTRY(Class) {#Class, &Make<Class>},
const Entry kTable[] = {ARENA_AD_MANAGERS(ARENA_AD_ENTRY)};
#undef ARENA_AD_ENTRY

template <class T>
IADManager* SharedOf() {
  return SingletonBehavior<T>::Instance();
}

// The shared instance by type, for the managers the registry can start alone.
IADManager* SharedByType(int sdkType) {
  // Covers part of the table. The GAD managers' own types, 101 to 103, fall to the default and
  // give null, so a caller must expect null for a manager that `CreateADManager` can make.
  switch (sdkType) {
    case 201: return SharedOf<LGRewardADMgr>();
    case 202: return SharedOf<LGFullscreenADMgr>();
    case 401: return SharedOf<CSJRewardADMgr>();
    case 402: return SharedOf<CSJFullscreenADMgr>();
    case 403: return SharedOf<CSJBannerADMgr>();
    case 404: return SharedOf<CSJInterstitialADMgr>();
    case 405: return SharedOf<CSJNewInterstitialADMgr>();
    case 501: return SharedOf<ADUnionInterstitialADMgr>();
    case 502: return SharedOf<ADUnionVideoADMgr>();
    case 503: return SharedOf<ADUnionBannerADMgr>();
    case 701: return SharedOf<GDTRewardADMgr>();
    case 702: return SharedOf<GDTInterADMgr>();
    case 703: return SharedOf<GDTBannerADMgr>();
    case 803: return SharedOf<MetaAdBannerADMgr>();
    default: return nullptr;
  }
}

}  // namespace

IADManager* CreateADManager(std::string_view className) {
  // An exact, case-sensitive match. Asking twice for one name makes two objects.
  for (const Entry& e : kTable)
    if (e.name == className) return e.make();
  return nullptr;
}

const std::vector<std::string_view>& ADManagerNames() {
  // Filled on the first call and kept, so the returned reference and its views stay valid
  // afterwards.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const Entry& e : kTable) out.push_back(e.name);
    return out;
  }();
  return names;
}

void RegisterADManagersTypes() {
// Defined with an empty builder: the GAD managers have no bridge, hence no callbacks to be found
// by name.
#define ARENA_AD_REGISTER(Class) ::engine::TypeRegistry::Define<Class>(#Class, [](::engine::TypeBuilder<Class>&) {});
  ARENA_SHELL_AD_MANAGERS(ARENA_AD_REGISTER)
#undef ARENA_AD_REGISTER
#define ARENA_AD_FORGET(Class) engine::RegisterReset([] { SingletonBehavior<Class>::ForgetInstance(); });
  ARENA_AD_MANAGERS(ARENA_AD_FORGET)
#undef ARENA_AD_FORGET
  ADMgr::SetManagerFactory(&CreateADManager);
  ADMgr::SetSharedLookup(&SharedByType);
}
