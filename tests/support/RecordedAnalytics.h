#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/config/AnalyticsClient.h"
#include "platform/config/UmengSDKHost.h"

// An analytics host that has started, over a recording client: what the game
// sends through Reporter::Event lands in the recorder, after the host's own
// "scene_Splash". Call it before the test makes other objects.
inline RecordingAnalytics* StartRecordedAnalytics() {
  engine::PlayerPrefs::SetInt("Privary", 1);
  RecordingAnalytics* recorder = RecordingAnalytics::InstallNew();
  engine::GameObject::Create("Analytics")->AddComponent<UmengSDKHost>();
  engine::World::RunPendingStarts();
  return recorder;
}
