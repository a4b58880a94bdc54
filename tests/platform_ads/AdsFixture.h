#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Engine.h"
#include "engine/time/LocalClock.h"
#include "engine/time/Time.h"
#include "platform/ads/network/DesktopAdNetwork.h"
#include "platform/ads/registry/ADMgr.h"
#include "platform/ads/registry/ADMgrListener.h"
#include "platform/config/ClientStaticConfig.h"
#include "platform/config/Settings.h"
#include "support/RecordedAnalytics.h"

namespace adstest {

constexpr float kFrame = 1.0f / 60.0f;

// A registry and its listener on a kept-alive object, as the start-up has
// them, after the player agreed; analytics recorded; a clock the test moves.
class Ads : public ::testing::Test {
 protected:
  void SetUp() override {
    analytics = StartRecordedAnalytics();  // also the consent
    engine::LocalClock::SetSource([this] { return now; });
    engine::GameObject* kept = engine::GameObject::Create("Kept");
    engine::DontDestroyOnLoad(kept);
    registry = kept->AddComponent<ADMgr>();
    listener = kept->AddComponent<ADMgrListener>();
  }

  void Step(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine::Engine::Step(kFrame);
  }
  static int Count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
  }
  // The analytics events whose name starts "ev_" (the ad outcomes).
  std::vector<std::string> AdEvents() const {
    std::vector<std::string> out;
    for (const std::string& e : analytics->events())
      if (e.rfind("ev_", 0) == 0) out.push_back(e);
    return out;
  }

  RecordingAnalytics* analytics = nullptr;
  ADMgr* registry = nullptr;
  ADMgrListener* listener = nullptr;
  std::int64_t now = 1'000'000'000'000;  // far beyond 32 bits of seconds
};

}  // namespace adstest
