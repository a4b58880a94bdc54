#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/base/ADManagerBase.h"
#include "platform/ads/managers/ADUnionADMgrs.h"
#include "platform/ads/managers/CSJManagers.h"
#include "platform/ads/managers/GDTManagers.h"
#include "platform/ads/managers/HuaweiADMgrs.h"
#include "platform/ads/managers/KSADMgrs.h"
#include "platform/ads/managers/LGADMgrs.h"
#include "platform/ads/managers/MetaAdManagers.h"
#include "platform/ads/managers/XMADMgrs.h"
#include "platform/config/Settings.h"

// The 33 ad-network managers. Each is named after its class and keeps the
// values its two setters store. Every network but GAD has its own file and
// talks to its bridge class; the GAD managers have no bridge: they keep the
// base's operations and never hold an ad.

// A GAD manager: the base's operations, only the setters' fields.
#define ARENA_GAD_MANAGER(Class, Type, Style, ...)                                \
  class Class : public CADManager<Class> {                                        \
   public:                                                                        \
    static constexpr const char* kClassName = #Class;                             \
    static constexpr bool kKeepsObjectName = true;                                \
    std::string APPKey = Settings::AdCredential(kClassName, "AppKey");            \
    __VA_ARGS__                                                                   \
    Class() { PosID = Settings::AdCredential(kClassName, "PosID"); }              \
    EADStyle ADStyle() const override { return EADStyle::Style; }                 \
    EADSDKType SDKType() const override { return static_cast<EADSDKType>(Type); } \
    void SetAPPKEY(const std::string& key) override { APPKey = key; }             \
    void SetPOSID(const std::string& key) override { PosID = key; }               \
  };

// clang-format off
ARENA_GAD_MANAGER(GADBanner, 103, Banner, bool isLoading = false;)
ARENA_GAD_MANAGER(GADInterstitial, 102, Interstitial)
ARENA_GAD_MANAGER(GADReward, 101, RewardVideo, bool isLoading = false;)
// clang-format on

// The fixed table of the managers a configuration document may name: makes
// the object and its manager, or null for any other name.
IADManager* CreateADManager(std::string_view className);
// The 33 class names, in the table's order.
const std::vector<std::string_view>& ADManagerNames();
