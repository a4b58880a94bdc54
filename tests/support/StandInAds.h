#pragma once

// The ad registry as the start-up builds it, with one rewarded-video manager
// on the desktop network answering at once: tests of the ad-paid rewards
// press their buttons, then watch the page with WatchAd.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Engine.h"
#include "platform/ads/network/DesktopAdNetwork.h"
#include "platform/ads/registry/ADMgr.h"
#include "platform/ads/registry/ADMgrListener.h"
#include "platform/config/ClientStaticConfig.h"
#include "platform/config/Settings.h"

namespace adtest {

constexpr const char* kRewardDocument = R"({"CSJRewardADMgr":{"SetAPPKEY":"desktop","SetPOSID":"reward"}})";

inline void StepFrame() { engine::Engine::Step(1.0f / 60.0f); }

// Loads and views take no time; the first ad is loaded when this returns.
// The order list holds `token` alone, and the document `manager`'s entry.
inline void UseStandInRewards(const std::string& token, const std::string& manager) {
  engine::PlayerPrefs::SetInt("Privary", 1);
  Settings::Apply("ads.standin.load_s=0");
  Settings::Apply("ads.standin.view_s=0");
  engine::GameObject* go = engine::GameObject::Create("AdRegistry");
  engine::DontDestroyOnLoad(go);
  go->AddComponent<ADMgr>();
  go->AddComponent<ADMgrListener>();
  ADMgr::Instance()->InitSDK(manager == "CSJRewardADMgr" ? std::string(kRewardDocument)
                                                         : "{\"" + manager + "\":{\"SetPOSID\":\"reward\"}}");
  ClientStaticConfig::Instance.OrderADReward = {token};
  StepFrame();
}
inline void UseStandInRewards() { UseStandInRewards("CSJ", "CSJRewardADMgr"); }

// Steps until the page that is up has run, closes it, and steps once more
// so that the next ad is loaded.
inline void WatchAd(int maxFrames = 30) {
  for (int i = 0; i < maxFrames; ++i) {
    DesktopAdNetwork* network = DesktopAdNetwork::Existing();
    if (network && network->page() && network->canClose()) {
      network->PressClose();
      StepFrame();
      return;
    }
    StepFrame();
  }
}

}  // namespace adtest
