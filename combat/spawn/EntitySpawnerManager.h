#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "combat/base/ReuseQueue.h"
#include "combat/spawn/SpawnData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "run_model/base/EntityType.h"
#include "run_model/events/GameEvent.h"
#include "run_model/tick/TickableBase.h"

class CacheSceneRegistry;
class Entity;
class EntityBirth;
class SpawnerObserver;
class Structure;
class StructureEffect;
class UnitStats;
class WaveData;
class WaveGroupData;
class WaveUnitData;

// The four edges of the arena a group can come in from.
enum class EdgeDirection { up = 0, down = 1, right = 2, left = 3 };

// Turns the wave clock's spawn groups into units: each group becomes spawn
// requests, one request every third physics step becomes a flickering warning
// marker, and the marker places its unit, taken from that template's pool.
// Keeps the live enemies, bosses, neutrals and structures, steps them, caps
// them, and clears the arena at the end of a wave. Markers live in
// "BirthesScene", units and structures in "EntitiesScene".
class EntitySpawnerManager : public TickableBase {
 public:
  TICKABLE_HOOKS(EntitySpawnerManager)

  static constexpr int EDGE_MAP_DIST = 64;
  static constexpr int MAX_STRUCTURES = 50;
  static constexpr int MAX_ENEMIES = 100;
  static constexpr int MIN_DIST_FROM_PLAYER_SQUARE = 90000;
  static constexpr int SPAWN_DELAY = 3;
  // Draws of a spawn point before the one farthest from the player is taken:
  // a small arena may hold no point 300 units away.
  static constexpr int MAX_KEEP_OUT_DRAWS = 30;
  // The most units one group entry brings: the enemy cap.
  static constexpr int MAX_COUNT = MAX_ENEMIES;
  static constexpr engine::Color m_Cornflower{0.392157f, 0.584314f, 0.929412f, 1.0f};

  // The marker template (its EntityBirth component).
  engine::Ref<EntityBirth> EntityBirthTemplate;
  // Raised for each unit or structure created new (not when taken from a pool).
  GameEvent<Entity*, EntityType> OnEntitySpawn;

  int EnemiesRemovedForPerf() const { return m_EnemiesRemovedForPerf; }
  engine::Vector2 MapSize() const { return m_MapSize; }
  void SetMapSize(engine::Vector2 size) { m_MapSize = size; }
  const std::vector<engine::Ref<Structure>>& StructuresList() const { return m_StructuresList; }

  // A wave starts: its cache scenes (made in `scenes`), the flags and the
  // structure timer.
  void EnterWave(const WaveData& waveData, CacheSceneRegistry& scenes);
  // A group of the wave is due: its units become queued requests.
  void OnGroupSpawnTimingReached(const WaveGroupData& data);
  void AddEntityToSpawn(EntityType type, engine::Vector2 pos, UnitStats* data);
  void AddEntityToSpawn(EntityType type, engine::Vector2 pos, StructureEffect* data);
  // An enemy summons another: its marker appears at once.
  void OnEnemyWatedToSpawnAnEnemy(UnitStats* unit, engine::Vector2 at_position);
  // Places a unit or structure from its pool (or new) and returns it.
  Entity* SpawnEntity(SpawnData* data);

  // A random live enemy's object (bosses excluded), never `ignore`; null when
  // there is none to give.
  engine::GameObject* GetRandEnemy(engine::GameObject* ignore = nullptr);
  // The live enemies then the bosses, in one reused list: use it at once.
  const std::vector<Entity*>& GetllAllEnemies();

  // Between waves: the pools forget their objects (they go with the scenes).
  void ClearCache();
  // End of a wave: drops waiting requests and markers, kills everything.
  void CleanUpRoom();

  void OnEnemyDied(Entity* entity);
  void OnBossDied(Entity* entity);
  void OnNeutralDied(Entity* entity);
  void OnStructureDied(Entity* entity);

  // Position rules of the arena.
  engine::Vector2 GetGroupPos(const WaveGroupData& group) const;
  engine::Vector2 GetSpawnPosInArea(engine::Vector2 pos, int area, int dist_from_edge, bool edge_of_map) const;
  engine::Vector2 GetRandPosFromDirectionAtDistance(EdgeDirection direction, int distance) const;

  void OnUpdate() override;
  void OnFixedUpdate() override;

  // Read-only views for the match and the tests.
  int queuedRequestCount() const { return static_cast<int>(m_QueueToSpawn.size()); }
  const ReuseQueue<SpawnData*>& queuedRequests() const { return m_QueueToSpawn; }
  const std::vector<engine::Ref<EntityBirth>>& liveMarkers() const { return m_EntityBirth; }
  int enemyCount() const { return static_cast<int>(m_Enemies.size()); }
  int bossCount() const { return static_cast<int>(m_Bosses.size()); }
  int neutralCount() const { return static_cast<int>(m_NeutralsList.size()); }
  const std::vector<engine::Ref<Entity>>& enemies() const { return m_Enemies; }
  const std::vector<engine::Ref<Entity>>& bosses() const { return m_Bosses; }
  const std::vector<engine::Ref<Entity>>& neutrals() const { return m_NeutralsList; }
  int freeEnemyCount(const std::string& unitTemplate) const;
  int freeNeutralCount() const { return static_cast<int>(m_NeutralsPool.size()); }
  int freeMarkerCount() const { return static_cast<int>(m_EntityBirthPool.size()); }
  engine::Scene BirthesScene() const { return m_BirthesScene; }
  engine::Scene EntitiesScene() const { return m_EntitiesScene; }
  // The template a unit record is placed from: its template, else its template path.
  static const std::string& TemplateOf(const UnitStats& stats);
  // Watchers of what the spawner does. Not owned: one that goes while the
  // spawner still steps removes itself first. Adding one twice adds it once.
  void AddObserver(SpawnerObserver* observer);
  void RemoveObserver(SpawnerObserver* observer);
  // What the match handed over, for the tests: the waves entered and the
  // between-wave calls.
  std::vector<const WaveData*> enteredWaves;
  int clearCacheCalls = 0;
  int cleanUpRoomCalls = 0;

  // The point the keep-out distance is measured from.
  void SetLocalPlayer(engine::GameObject* player) { m_LocalPlayer = player; }
  // The seconds gone on the wave clock, read by the structure timer; 0 while
  // none is handed in.
  void SetWaveClock(std::function<int()> secondsGone) { m_WaveClock = std::move(secondsGone); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  using Pool = ReuseQueue<engine::Ref<Entity>>;

  SpawnData* GetSpawnData();
  void RecycleSpawnData(SpawnData* data);
  void SpawnEntityBirth(SpawnData* spawn);
  void OnEntityBirthTimeout(EntityBirth* marker, SpawnData* request);
  Pool& GetPool(std::unordered_map<std::string, Pool>& pools, const std::string& key);
  Entity* GetPoolDate(Pool& pool, const std::string& templatePath, EntityType type);
  void PlaceUnit(Entity* entity, UnitStats* stats, engine::Vector2 pos);
  void PlaceStructure(Structure* structure, StructureEffect* effect, engine::Vector2 pos);
  engine::Task InitAtEndOfFrame(engine::Ref<Entity> entity, EntityType type, UnitStats* stats, StructureEffect* effect,
                                engine::Vector2 pos);
  void UpdateUnit(bool fixedStep);
  engine::Task OnStructureTimerTimeOut();
  int UnitCount(const WaveUnitData& entry) const;
  // Logs once per entry that its count was cut to MAX_COUNT.
  void WarnCountClamped(const WaveUnitData& entry, long long count) const;
  engine::Vector2 KeepOutPosition(engine::Vector2 centre, const WaveGroupData& group);
  engine::Vector2 PlayerPosition() const;
  void KillRandomStructures(int count);

  int m_EnemiesRemovedForPerf = 0;
  engine::Vector2 m_MapSize;
  engine::Scene m_BirthesScene;
  engine::Scene m_EntitiesScene;
  engine::Ref<engine::GameObject> m_LocalPlayer;
  ReuseQueue<SpawnData*> m_QueueToSpawn;
  std::vector<engine::Ref<Structure>> m_StructuresList;
  std::unordered_map<std::string, Pool> m_StructuresPool;
  std::vector<engine::Ref<Entity>> m_Enemies;
  std::unordered_map<std::string, Pool> m_EnemiesPool;
  std::vector<engine::Ref<Entity>> m_NeutralsList;
  Pool m_NeutralsPool;
  std::vector<engine::Ref<Entity>> m_Bosses;
  std::unordered_map<std::string, Pool> m_BossesPool;
  std::vector<engine::Ref<EntityBirth>> m_EntityBirth;
  ReuseQueue<engine::Ref<EntityBirth>> m_EntityBirthPool;
  std::array<EdgeDirection, 4> possible_edge_spawns{EdgeDirection::up, EdgeDirection::down, EdgeDirection::right,
                                                    EdgeDirection::left};
  ReuseQueue<SpawnData*> m_SpawnDatasCache;
  // Owns every request record; the queues above hold them by pointer.
  std::vector<std::shared_ptr<SpawnData>> m_SpawnDataStore;
  bool m_CleaningUp = false;
  bool m_BaseStructuresSpawned = false;
  int m_CurSpawnDelay = 0;
  std::vector<Entity*> m_AllEnemies;
  std::vector<Entity*> m_AliveScratch;  // the cap's list of live enemies, kept between groups
  engine::Coroutine m_StructureTimer;
  bool m_KeepOutWarned = false;
  bool m_ZeroCooldownWarned = false;
  mutable std::unordered_set<const WaveUnitData*> m_CountClampWarned;
  std::function<int()> m_WaveClock;
  std::vector<SpawnerObserver*> m_Observers;
  // Template paths already reported as unusable: a wave asks again for every unit.
  std::unordered_set<std::string> m_ReportedTemplates;
};
