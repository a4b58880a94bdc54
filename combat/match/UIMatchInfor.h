#pragma once

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "combat/match/EndOfRunPage.h"
#include "engine/core/Ref.h"
#include "run_model/content/GameDifficultySettings.h"
#include "run_model/tick/TickableBase.h"

namespace engine {
class AudioClip;
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace engine
class EntitySpawnerManager;
class WaveData;
class WaveGroupData;
class WaveUnitData;

// The wave clock of the game scene. It counts a wave down in whole seconds,
// hands the spawner the groups that are due each second (and their repeats),
// and ends the wave through the match controller when the time is up. It
// also drives the clock's part of the screen: the countdown, the wave number,
// the wave-completed, run-won and run-lost banners and the backdrop.
class UIMatchInfor : public TickableBase {
 public:
  TICKABLE_HOOKS(UIMatchInfor)

  // One entry of the repeat schedule. The repeat fires once GameTimeLeft is
  // at or below nextSpawnTiming.
  struct GroupsToRepeat {
    GroupsToRepeat(const WaveGroupData* groupData, int repeating, int repeating_interval, int reduce_repeating_interval,
                   int min_repeating_interval, int nextSpawnTiming)
        : groupData(groupData),
          repeating(repeating),
          repeating_interval(repeating_interval),
          reduce_repeating_interval(reduce_repeating_interval),
          min_repeating_interval(min_repeating_interval),
          nextSpawnTiming(nextSpawnTiming) {}
    const WaveGroupData* groupData;
    int repeating;  // repeats left
    int repeating_interval;
    int reduce_repeating_interval;
    int min_repeating_interval;
    int nextSpawnTiming;  // in seconds left
  };

  UIMatchInfor();
  UIMatchInfor(const UIMatchInfor& other);
  ~UIMatchInfor() override;

  // Set in the scene.
  engine::Ref<engine::Text> CountDownTime;
  engine::Ref<engine::Text> GameRound;
  engine::Ref<engine::Text> PassLevel;
  engine::Ref<engine::RawImage> Backround;
  engine::Ref<engine::Image> TipImage;
  std::shared_ptr<engine::Sprite> FailSprite;
  std::shared_ptr<engine::AudioClip> TickSounds;
  engine::Ref<EndOfRunPage> EndPage;

  // Seconds left in the current wave.
  static int GameTimeLeft;
  static UIMatchInfor* Instance();
  static void ClearInstance();

  void InitData(const GameDifficultySettings& settings, int difficulty);
  void EnterLevel(const WaveData& waveData);
  // Seconds since the wave's start.
  int GetCurrentTime() const { return m_GameDuration - GameTimeLeft; }
  // The run's progress as a percentage: the twentieth wave reads 100 %.
  std::string GetMatchProcess() const;
  // The wave-completed banner.
  void LevelOver();
  // The run-won or run-lost banner.
  void GameFinish(bool win);
  // The step after a banner; called by name after the banner's delay.
  void ShowUIPage();
  // Empties the repeat schedule and the removal queues.
  void CleaupRoom();

  void OnUpdate() override;

  // Read-only views for the tests and tools.
  const std::vector<const WaveGroupData*>& currentWaveGroups() const { return m_CurrentWaveGroupData; }
  const std::vector<std::unique_ptr<GroupsToRepeat>>& groupsToRepeat() const { return m_GroupsToRepeat; }
  int gameDuration() const { return m_GameDuration; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The countdown text; the tick and the red digits for the last six seconds.
  void ShowCountDown();
  void AddEliteGroups();
  void AddToRepeat(const WaveGroupData& group);
  void EmitRepeat(GroupsToRepeat& entry);
  void HandToSpawner(const WaveGroupData& group);

  GameDifficultySettings m_GameDifficultySettings;
  engine::Ref<EntitySpawnerManager> m_SpawnerManger;
  std::vector<const WaveGroupData*> m_CurrentWaveGroupData;
  std::queue<const WaveGroupData*> m_GroupsToRemove;
  std::vector<std::unique_ptr<GroupsToRepeat>> m_GroupsToRepeat;
  std::queue<GroupsToRepeat*> m_GroupsRepeatToRemove;
  float m_Time = 0.0f;
  int m_GameDuration = 0;
  int m_Difficulty = 0;
  // The elite groups made for waves of this scene, with their unit entries;
  // kept while the clock lives, since the spawner holds on to what it is handed.
  std::vector<std::unique_ptr<WaveGroupData>> m_EliteGroups;
  std::vector<std::unique_ptr<WaveUnitData>> m_EliteUnits;
};
