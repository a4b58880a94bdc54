/*
 * Turns an ad kind into its text by searching a fixed table that pairs each enumerator with its
 * spelling. The table is built at compile time and nothing changes it, so lookups share no mutable
 * state.
 */
#include "platform/ads/base/AdTypes.h"

namespace {

// One row of the table. The name points at a string literal, which lives as long as the program.
struct Named {
  EADSDKType type;
  const char* name;
};

// clang-format off
constexpr Named kNames[] = {
    {EADSDKType::None, "None"},
    {EADSDKType::GADReward, "GADReward"}, {EADSDKType::GADInterstitial, "GADInterstitial"}, {EADSDKType::GADBanner, "GADBanner"},
    {EADSDKType::LGReward, "LGReward"}, {EADSDKType::LGFullscreen, "LGFullscreen"},
    {EADSDKType::FBReward, "FBReward"}, {EADSDKType::FBInterstitial, "FBInterstitial"}, {EADSDKType::FBBanner, "FBBanner"},
    {EADSDKType::CSJReward, "CSJReward"}, {EADSDKType::CSJFullscreen, "CSJFullscreen"}, {EADSDKType::CSJBanner, "CSJBanner"},
    {EADSDKType::CSJInterstitial, "CSJInterstitial"}, {EADSDKType::CSJNewInterstitial, "CSJNewInterstitial"},
    {EADSDKType::ADUnionInter, "ADUnionInter"}, {EADSDKType::ADUnionVideo, "ADUnionVideo"}, {EADSDKType::ADUnionBanner, "ADUnionBanner"},
    {EADSDKType::IronSourceInterstitial, "IronSourceInterstitial"}, {EADSDKType::IronSourceVideo, "IronSourceVideo"},
    {EADSDKType::GDTReward, "GDTReward"}, {EADSDKType::GDTInter, "GDTInter"}, {EADSDKType::GDTBanner, "GDTBanner"},
    {EADSDKType::GDTFullScreen, "GDTFullScreen"},
    {EADSDKType::MetaAdInter, "MetaAdInter"}, {EADSDKType::MetaAdVideo, "MetaAdVideo"}, {EADSDKType::MetaAdBanner, "MetaAdBanner"},
    {EADSDKType::MetaAdFull, "MetaAdFull"},
    {EADSDKType::KSReward, "KSReward"}, {EADSDKType::KSInterstitial, "KSInterstitial"}, {EADSDKType::KSFullScreen, "KSFullScreen"},
    {EADSDKType::HuaWeiBanner, "HuaWeiBanner"}, {EADSDKType::HuaWeiInter, "HuaWeiInter"}, {EADSDKType::HuaWeiReward, "HuaWeiReward"},
    {EADSDKType::HuaWeiSplash, "HuaWeiSplash"},
    {EADSDKType::XMBanner, "XMBanner"}, {EADSDKType::XMInter, "XMInter"}, {EADSDKType::XMReward, "XMReward"},
    {EADSDKType::XMNative, "XMNative"}, {EADSDKType::XMSplash, "XMSplash"},
};
// clang-format on

}  // namespace

// Compares the rows in order and returns the first match: GDTInter (702) gives "GDTInter", and
// None gives "None", not "-1".
std::string EADSDKTypeName(EADSDKType type) {
  for (const Named& n : kNames)
    if (n.type == type) return n.name;
  // Reached when no row matches, so a cast value of 999 gives "999". An enumerator added without a
  // row would also come out as its number, with no compile error.
  return std::to_string(static_cast<int>(type));
}
