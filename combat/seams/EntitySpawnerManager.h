#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Scene.h"

class WaveData;
class WaveGroupData;

// STAND-IN for the spawner: creates its two cache scenes when a wave starts
// and records every group the wave clock hands to it.
class EntitySpawnerManager : public engine::Component {
 public:
  // One group handed over, with the seconds left on the wave clock then.
  struct HandedGroup {
    const WaveGroupData* group = nullptr;
    int timeLeft = 0;
    int wave = 0;
  };

  void EnterWave(const WaveData& waveData);
  void OnGroupSpawnTimingReached(const WaveGroupData& data);
  void ClearCache();
  void CleanUpRoom();

  std::vector<HandedGroup> handedGroups;
  std::vector<const WaveData*> enteredWaves;
  int clearCacheCalls = 0;
  int cleanUpRoomCalls = 0;
  engine::Scene birthesScene;
  engine::Scene entitiesScene;
};
