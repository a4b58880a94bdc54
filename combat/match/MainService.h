#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/loot/PickupBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "run_model/base/EntityType.h"
#include "run_model/base/PickupType.h"
#include "run_model/events/GameEvent.h"
#include "run_model/tick/TickableBase.h"
#include "run_model/weapons/RangedWeaponStats.h"

class ADBuyUI;
class CacheSceneRegistry;
class Entity;
class EntitySpawnerManager;
class FirstPlayerController;
class Unit;

// The game scene's services inside a wave around the fighting itself: each
// wave's preparation, stat reloads when stats or materials change, the loot
// of dead units and what collecting it does, the end of a wave, level-ups,
// enemy-death effects, death and rebirth.
class MainService : public TickableBase {
 public:
  TICKABLE_HOOKS(MainService)

  using Clip = std::shared_ptr<engine::AudioClip>;
  static constexpr int MAX_GOLDS = 50;

  engine::Ref<::EntitySpawnerManager> SpawnerManager;
  engine::Ref<::ADBuyUI> ADBuyUI;
  Clip LevelupClip;
  std::vector<Clip> RunWonSounds, RunLostSounds, EndWaveSounds;
  std::vector<std::shared_ptr<engine::Sprite>> GoldSprites;
  std::shared_ptr<engine::Sprite> ConsumableSprite;
  engine::Ref<FirstPlayerController> Player;
  std::deque<::PickupType> ConsumablesToProcess;
  std::deque<int> UpgradesToProcess;
  engine::WaitForSeconds m_HarvestingTimer{0.66f};
  engine::WaitForSeconds m_FiveSecondsTimer{5.0f};
  // Lists and pools hold their pickups weakly: they go with their cache scenes.
  std::vector<engine::Ref<PickupBase>> m_Consumables;
  std::vector<engine::Ref<PickupBase>> m_Golds;
  std::deque<engine::Ref<PickupBase>> m_GoldPickPool;
  std::deque<engine::Ref<PickupBase>> m_ConsumablePickPool;
  std::unordered_map<int, std::shared_ptr<RangedWeaponStats>> m_ProjOnDeathStatCache;
  engine::Scene m_ItemScene, m_ConsumableScene;
  int m_LastGoldAmountUsedToReloadStats = 0;
  int m_NbBossesKilledThisWave = 0;
  bool m_IsHordeWave = false;
  bool m_UpdateStatsOnGoldChanged = false;
  bool m_Cleaningup = false;
  bool m_IsRunLost = false;

  static MainService* Instance();
  static void ClearInstance();

  // A wave starts; its two cache scenes are made in `scenes`.
  void OnWaveEnter(CacheSceneRegistry& scenes);
  void ClearCache();
  void ReloadStats();
  void SpawnLoot(Unit* unit, EntityType entityType);

  void OnEntitySpawn(Entity* entity, EntityType type);
  void OnNeutralDied(Unit* unit);
  void OnGoldPickedup(PickupBase* coin);
  void OnConsumablePickedup(PickupBase* pickup);
  void OnStatUpdated(const std::string& stat_name, int value);
  void OnGoldChange(int gold);

  // The second half.
  void OnLevelledUp();
  void OnWaveTimerTimeout();
  void CleanUpRoom(bool is_last_wave, bool is_run_lost);
  void OnEndWaveTimerTimeout();
  void OnEnemyDied(Unit* enemy);
  void ShowPlayerRebirthPage(std::function<void()> die);
  void OnPlayerDied(Unit* player);

  void ManageHarvesting();
  engine::Task OnFiveSecondsTimerTimeout();

  void OnUpdate() override;

  // Stat reloads done, for the tests and the headless run.
  int reloadStatsCalls = 0;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SpawnConsumables(Unit* unit);
  void SpawnGold(Unit* unit, EntityType entityType);
  // A free pickup of `pool`, or a new copy of the template in `scene`; null
  // when the template cannot be used.
  PickupBase* TakePickup(std::deque<engine::Ref<PickupBase>>& pool, const engine::Scene& scene, bool coin);
  static engine::Vector3 PushBackDestination(engine::Vector3 from);
  static bool IsLastWave();
  // A draw of the pair effect `key` hurting a random enemy by the luck it scales.
  void LuckyHit(const std::string& key);
  engine::Task HarvestingGrowth();
  engine::Task BossKillFinish();
  engine::Task RebirthSequence();
  static void PlayClip(const Clip& clip, float volume_mod, bool always);
  static void PlayRandomClip(const std::vector<Clip>& clips, float volume_mod, bool always);

  bool m_Subscribed = false;
  // The wave whose missing pickup template was last reported: once a wave.
  int m_ReportedTemplateWave = -1;
};
