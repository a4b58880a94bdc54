/*
 * Brings units and structures onto the map in stages. A wave group or the structure timer turns
 * into requests in a queue, fixed steps release them one at a time as flickering markers, and a
 * marker's timeout places the entity. The live lists feed the per-frame stepping and the caps; a
 * death report moves an entity from its list to a pool for reuse, and request records are recycled
 * the same way. EnterWave() must run first in a wave, as it sets up the scenes and the timer;
 * CleanUpRoom() ends the wave and empties queue, markers and lists.
 */
#include "combat/spawn/EntitySpawnerManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/CurrentMatchState.h"
#include "combat/spawn/EntityBirth.h"
#include "combat/spawn/SpawnerObserver.h"
#include "combat/structures/Structure.h"
#include "combat/units/Entity.h"
#include "combat/units/Unit.h"
#include "engine/core/Assert.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/scene/SceneManager.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/content/WaveData.h"
#include "run_model/content/WaveGroupData.h"
#include "run_model/content/WaveUnitData.h"
#include "run_model/effects/EffectLists.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/UnitStats.h"

using engine::Vector2;

namespace {

int EffectInt(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }
// Keys too long for a string's inline buffer, kept as constants so a lookup
// each spawn or check builds no string on the heap.
const std::string& NumberOfEnemiesKey() {
  static const std::string key = "number_of_enemies";
  return key;
}
const std::string& GroupStructuresKey() {
  static const std::string key = "group_structures";
  return key;
}

// Squared distance saves the root, so callers must compare it with a squared limit.
float DistSquare(Vector2 a, Vector2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// Takes `entity` out of `list`, keeping the order of the others.
template <class T>
bool RemoveFrom(std::vector<engine::Ref<T>>& list, const Entity* entity) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == entity) {
      // Erasing invalidates the iterator, so the search ends here.
      list.erase(it);
      return true;
    }
  return false;
}

template <class T>
void PushFree(ReuseQueue<engine::Ref<T>>& pool, T* item) {
  for (const auto& free : pool)
    if (free.get() == item) return;  // a second death report must not hand it out twice
  pool.push_back(item);
}

}  // namespace

// ---- life of the spawner -------------------------------------------------

const std::string& EntitySpawnerManager::TemplateOf(const UnitStats& stats) {
  // This string is the pool key both when a unit is placed and when it dies. Stats that name the
  // same template share a pool; if the key changed in between, the dead unit would land in a pool
  // for another template.
  return stats.UnitTemplate.empty() ? stats.UnitTemplatePath : stats.UnitTemplate;
}

void EntitySpawnerManager::Start() {
  EventHelper::onWantedToSpawnAnEnemy.Add(this, &EntitySpawnerManager::OnEnemyWatedToSpawnAnEnemy);
}

// Must undo exactly the subscription made in Start(), or the event would keep calling a destroyed
// spawner.
void EntitySpawnerManager::OnDestroy() {
  TickableBase::OnDestroy();
  EventHelper::onWantedToSpawnAnEnemy.Remove(this, &EntitySpawnerManager::OnEnemyWatedToSpawnAnEnemy);
}

// Null and repeated observers are ignored, so each one hears an event once.
void EntitySpawnerManager::AddObserver(SpawnerObserver* observer) {
  if (observer && std::find(m_Observers.begin(), m_Observers.end(), observer) == m_Observers.end())
    m_Observers.push_back(observer);
}

// The notify loops walk m_Observers directly, so an observer must not remove itself from inside
// one of its callbacks.
void EntitySpawnerManager::RemoveObserver(SpawnerObserver* observer) {
  m_Observers.erase(std::remove(m_Observers.begin(), m_Observers.end(), observer), m_Observers.end());
}

void EntitySpawnerManager::EnterWave(const WaveData& waveData, CacheSceneRegistry& scenes) {
  // Keeps addresses, not copies, and stops at 1000 entries so a long session cannot grow the
  // record without end.
  if (enteredWaves.size() < 1000) enteredWaves.push_back(&waveData);
  m_BirthesScene = scenes.Create("BirthesScene");
  m_EntitiesScene = scenes.Create("EntitiesScene");
  // Has to be reset before the structure timer starts below: its loop tests this flag and would
  // end at once if it were still set from the last clean-up.
  m_CleaningUp = false;
  m_BaseStructuresSpawned = false;
  m_KeepOutWarned = false;
  m_ZeroCooldownWarned = false;
  for (SpawnerObserver* observer : m_Observers) observer->OnWaveEntered(waveData);
  // A timer of the last wave that has not seen its clean-up yet must not run twice.
  if (m_StructureTimer) StopCoroutine(m_StructureTimer);
  m_StructureTimer = StartCoroutine(OnStructureTimerTimeOut());
}

// ---- groups become requests ----------------------------------------------

int EntitySpawnerManager::UnitCount(const WaveUnitData& entry) const {
  // "trees" shifts both bounds for neutrals. For enemies the effect is a percentage: 25 gives a =
  // 0.25, -30 gives a = -0.3.
  const int trees = entry.UnitType == EntityType::NEUTRAL ? EffectInt("trees") : 0;
  const float a = entry.UnitType == EntityType::ENEMY ? EffectInt(NumberOfEnemiesKey()) * 0.01f : 0.0f;
  // No cap holds more than MAX_COUNT of a kind at once: more would only be
  // made to be removed again.
  const long long low = static_cast<long long>(trees) + entry.min_number;
  const long long high = static_cast<long long>(trees) + entry.max_number;
  if (high > MAX_COUNT || low > MAX_COUNT) WarnCountClamped(entry, std::max(low, high));
  int count =
      ExtensionsStatic::FloatToInt(engine::Random::Range(static_cast<float>(std::min<long long>(low, MAX_COUNT)),
                                                         static_cast<float>(std::min<long long>(high, MAX_COUNT))));
  // Each unit is removed with chance -a: at -0.3 a count of 10 loses about 3. At least one unit
  // stays, and a count of 1 is left alone.
  if (a < 0.0f && count >= 2) {
    int removals = 0;
    for (int i = 0; i < count; ++i)
      if (engine::Random::value() < -a) ++removals;
    count = std::max(1, count - removals);
  } else if (a > 0.0f && count >= 1) {
    // Past MAX_COUNT draws the count is full anyway (and the product may not fit an int).
    const int draws = static_cast<int>(
        std::min(std::ceil(static_cast<float>(count) * std::max(1.0f, a)), static_cast<float>(MAX_COUNT)));
    for (int i = 0; i < draws && count < MAX_COUNT; ++i)
      if (engine::Random::value() < a) ++count;
  }
  return std::min(count, MAX_COUNT);
}

void EntitySpawnerManager::WarnCountClamped(const WaveUnitData& entry, long long count) const {
  // The insert fails for an entry already reported, which limits the warning to one per entry
  // however often its group comes.
  if (!m_CountClampWarned.insert(&entry).second) return;
  engine::Log::Warning(engine::Format(
      "EntitySpawnerManager: group entry \"{0}\": min_number/max_number bring {1} units, more than the caps hold; "
      "{2} is used",
      entry.name, count, MAX_COUNT));
}

// Needs a local player; callers test m_LocalPlayer first.
Vector2 EntitySpawnerManager::PlayerPosition() const {
  const engine::Vector3 p = m_LocalPlayer->transform()->position();
  return {p.x, p.y};
}

// Draws a point and draws again while it is too close to the player, remembering the farthest
// point seen as a fallback. The loop is bounded because the player may stand where few points, or
// none, are far enough. Without a player the first draw stands.
Vector2 EntitySpawnerManager::KeepOutPosition(Vector2 centre, const WaveGroupData& group) {
  Vector2 pos = GetSpawnPosInArea(centre, group.area, group.spawn_dist_away_from_edges, group.spawn_edge_of_map);
  if (!m_LocalPlayer) return pos;
  const Vector2 player = PlayerPosition();
  Vector2 best = pos;
  float bestDist = DistSquare(pos, player);
  for (int draws = 1; DistSquare(pos, player) < MIN_DIST_FROM_PLAYER_SQUARE; ++draws) {
    if (draws >= MAX_KEEP_OUT_DRAWS) {
      if (!m_KeepOutWarned) {
        m_KeepOutWarned = true;
        engine::Log::Warning(engine::Format(
            "EntitySpawnerManager: no spawn point 300 units from the player after {0} draws; using the farthest "
            "drawn ({1} units)",
            MAX_KEEP_OUT_DRAWS, std::sqrt(bestDist)));
      }
      return best;
    }
    // Redraws pass -1 as the area: a small group area around the player might hold no valid point
    // at all, so the search widens to the whole map. A group bound to the map edge stays on the
    // edge.
    pos = GetSpawnPosInArea(centre, -1, group.spawn_dist_away_from_edges, group.spawn_edge_of_map);
    const float d = DistSquare(pos, player);
    if (d > bestDist) {
      bestDist = d;
      best = pos;
    }
  }
  return pos;
}

// Makes room under the enemy cap, picks one centre for the whole group, then rolls each entry's
// count and queues a request per unit. Nothing appears here yet; OnFixedUpdate() releases the
// queue.
void EntitySpawnerManager::OnGroupSpawnTimingReached(const WaveGroupData& data) {
  for (SpawnerObserver* observer : m_Observers) observer->OnGroupHanded(data);
  // Enemy cap: the surplus dies without loot before the group comes. The
  // list's room is kept for the next group (taken, so a nested call is safe).
  std::vector<Entity*> alive = std::move(m_AliveScratch);
  alive.clear();
  for (const auto& enemy : m_Enemies)
    if (enemy && !enemy->IsDead) alive.push_back(enemy.get());
  // Only enemies already alive are counted, not the group about to come, so the total can pass
  // MAX_ENEMIES until the next group trims it.
  for (int surplus = static_cast<int>(alive.size()) - MAX_ENEMIES; surplus > 0 && !alive.empty(); --surplus) {
    const int i = engine::Random::Range(0, static_cast<int>(alive.size()));
    Entity* victim = alive[static_cast<size_t>(i)];
    // Leaving the local copy keeps a victim from being drawn twice. The copy is also what makes
    // Die() possible in this loop, since its death report erases from m_Enemies.
    alive.erase(alive.begin() + i);
    if (auto* unit = dynamic_cast<Unit*>(victim)) unit->CanDropLoot = false;
    victim->Die(Vector2::zero(), true);
    ++m_EnemiesRemovedForPerf;
  }

  // Emptied before it goes back, so the scratch list keeps its capacity but no pointers to units
  // that may be destroyed later.
  alive.clear();
  m_AliveScratch = std::move(alive);

  const Vector2 centre = GetGroupPos(data);
  const std::vector<WaveUnitData*>* entries = &data.wave_units_data;
  std::vector<WaveUnitData*> oneBoss;
  // The last wave brings one of its bosses, or all of them with "double_boss".
  if (data.is_boss && !entries->empty() && EffectInt("double_boss") <= 0 &&
      RunData::NumberofWaves == RunData::GameWave + 1) {
    // GameWave counts from 0 here: with 20 waves the condition holds at 19. `entries` points at
    // oneBoss from now on, so oneBoss has to outlive the loop below.
    oneBoss = {ExtensionsStatic::GetRandomElementList(*entries)};
    entries = &oneBoss;
  }

  // Walks backwards, so the last entry of the group is queued first and appears first.
  for (auto it = entries->rbegin(); it != entries->rend(); ++it) {
    const WaveUnitData* entry = *it;
    if (!entry) continue;
    UnitStats* stats = entry->UnitData ? entry->UnitData->Settings : nullptr;
    if (!stats) {
      engine::Log::Error("EntitySpawnerManager: a group entry has no unit stats; skipped");
      continue;
    }
    const int count = UnitCount(*entry);
    for (int i = 0; i < count; ++i) {
      // Rolled per unit, not per entry: a count of 10 at a chance of 0.5 queues about 5.
      if (engine::Random::value() > entry->spawn_chance) continue;
      AddEntityToSpawn(entry->UnitType, KeepOutPosition(centre, data), stats);
    }
  }
}

// Hands out a recycled record if one is free. m_SpawnDataStore owns the records; queue, cache and
// markers hold plain pointers, which stay valid as the store grows because each record is its own
// heap object.
SpawnData* EntitySpawnerManager::GetSpawnData() {
  if (!m_SpawnDatasCache.empty()) {
    SpawnData* data = m_SpawnDatasCache.front();
    m_SpawnDatasCache.pop_front();
    return data;
  }
  m_SpawnDataStore.push_back(std::make_shared<SpawnData>());
  return m_SpawnDataStore.back().get();
}

// A record must come back once per use. It would otherwise sit in the cache twice, and two later
// requests would overwrite each other.
void EntitySpawnerManager::RecycleSpawnData(SpawnData* data) {
  if (!data) return;
  data->Clear();
  m_SpawnDatasCache.push_back(data);
}

void EntitySpawnerManager::AddEntityToSpawn(EntityType type, Vector2 pos, UnitStats* data) {
  SpawnData* request = GetSpawnData();
  request->InitData(type, pos, data);
  m_QueueToSpawn.push_back(request);
}

// SpawnEntity() reads the data back as a StructureEffect only for EntityType::STRUCTURE, so this
// overload belongs with that type.
void EntitySpawnerManager::AddEntityToSpawn(EntityType type, Vector2 pos, StructureEffect* data) {
  SpawnData* request = GetSpawnData();
  request->InitData(type, pos, data);
  m_QueueToSpawn.push_back(request);
}

// Skips the queue: the marker shows at once, whatever is waiting and however far the spawn delay
// has counted.
void EntitySpawnerManager::OnEnemyWatedToSpawnAnEnemy(UnitStats* unit, Vector2 at_position) {
  SpawnData* request = GetSpawnData();
  request->InitData(EntityType::ENEMY, at_position, unit);
  SpawnEntityBirth(request);
}

// ---- markers -------------------------------------------------------------

void EntitySpawnerManager::SpawnEntityBirth(SpawnData* spawn) {
  EntityBirth* marker = nullptr;
  // Pooled markers may have been destroyed with their scene; such empty entries are dropped until
  // a live one turns up.
  while (!marker && !m_EntityBirthPool.empty()) {
    marker = m_EntityBirthPool.front().get();
    m_EntityBirthPool.pop_front();
  }
  if (!marker) {
    if (!EntityBirthTemplate) {
      engine::Log::Error("EntitySpawnerManager: no marker template; the request is placed at once");
      SpawnEntity(spawn);
      // No marker will time out for this request, so it is recycled here instead of in
      // OnEntityBirthTimeout().
      RecycleSpawnData(spawn);
      return;
    }
    marker = engine::Instantiate(EntityBirthTemplate.get(),
                                 m_BirthesScene.isLoaded() ? m_BirthesScene : engine::SceneManager::ActiveOrDefault());
  }
  // The live list is what OnUpdate() steps and what OnEntityBirthTimeout() searches, so a marker
  // missing from it would never count down.
  m_EntityBirth.push_back(marker);
  switch (spawn->UnitType) {
    case EntityType::NEUTRAL: marker->SetColor(engine::Color::green()); break;
    case EntityType::STRUCTURE:
      marker->SetColor(m_Cornflower);
      // Zero or a negative number kills none, so no check is needed while the list is within the
      // cap.
      KillRandomStructures(static_cast<int>(m_StructuresList.size()) - MAX_STRUCTURES);
      break;
    default: marker->SetColor(engine::Color::red()); break;
  }
  // Colour and position are set before Show(), which paints the sprite with that colour and plays
  // its sound at that position.
  marker->transform()->SetPosition({spawn->SpawnPos.x, spawn->SpawnPos.y, 0.0f});
  // A pooled marker may still carry the contact from its last use, which would make a new enemy
  // marker jump away for no reason.
  marker->SetCollidingWithPlayer(false);
  marker->SetSpawnData(spawn);
  marker->Show();
  // The spawner's id rather than a Ref: a Ref's copy hook would keep the call
  // off the function's inline storage, one allocation per marker shown.
  marker->SetBirthTimeoutCall([self = id()](EntityBirth* birth, SpawnData* request) {
    if (auto* spawner = static_cast<EntitySpawnerManager*>(engine::detail::ResolveObject(self)))
      spawner->OnEntityBirthTimeout(birth, request);
  });
  for (SpawnerObserver* observer : m_Observers) observer->OnMarkerShown();
}

void EntitySpawnerManager::KillRandomStructures(int count) {
  // A separate list of the living, because each Die() can shrink m_StructuresList through
  // OnStructureDied().
  std::vector<Structure*> alive;
  for (const auto& s : m_StructuresList)
    if (s && !s->IsDead) alive.push_back(s.get());
  for (; count > 0 && !alive.empty(); --count) {
    const int i = engine::Random::Range(0, static_cast<int>(alive.size()));
    Structure* victim = alive[static_cast<size_t>(i)];
    alive.erase(alive.begin() + i);
    victim->Die(Vector2::zero(), true);
  }
}

void EntitySpawnerManager::OnEntityBirthTimeout(EntityBirth* marker, SpawnData* request) {
  // Only the spawner arms a marker's timeout, with its request, while the marker is in its live list.
  ARENA_ASSERT(request, "EntitySpawnerManager: a marker timed out without its request");
  auto it = std::find_if(m_EntityBirth.begin(), m_EntityBirth.end(),
                         [marker](const engine::Ref<EntityBirth>& live) { return live.get() == marker; });
  ARENA_ASSERT(it != m_EntityBirth.end(), "EntitySpawnerManager: a marker that is not live timed out");
  if (it != m_EntityBirth.end()) m_EntityBirth.erase(it);
  // The marker is out of the live list and free again before the entity is placed, so a request
  // made during placing can already reuse it.
  PushFree(m_EntityBirthPool, marker);
  if (request) SpawnEntity(request);
  // Recycled only after SpawnEntity() has read it, because recycling clears the record.
  RecycleSpawnData(request);
}

// ---- placing -------------------------------------------------------------

EntitySpawnerManager::Pool& EntitySpawnerManager::GetPool(std::unordered_map<std::string, Pool>& pools,
                                                          const std::string& key) {
  // Creates an empty pool for a new key. An unordered_map keeps references to its values valid
  // when it grows, so the result survives later insertions.
  return pools[key];
}

// Takes the oldest free entity, or builds one from the template when the pool has none. Returns
// null if the template cannot be loaded or holds no entity, and reports each such path once. The
// caller adds the result to a live list.
Entity* EntitySpawnerManager::GetPoolDate(Pool& pool, const std::string& templatePath, EntityType type) {
  while (!pool.empty()) {
    Entity* free = pool.front().get();
    pool.pop_front();
    if (free) return free;  // skips objects that went with an earlier scene
  }
  const std::shared_ptr<engine::Template> source = engine::Template::Load(templatePath);
  if (!source || !source->root()) {
    if (m_ReportedTemplates.insert(templatePath).second)
      engine::Log::Error(engine::Format("EntitySpawnerManager: no template \"{0}\"; nothing placed", templatePath));
    return nullptr;
  }
  const engine::Scene scene = m_EntitiesScene.isLoaded() ? m_EntitiesScene : engine::SceneManager::ActiveOrDefault();
  engine::GameObject* copy = engine::Instantiate(source->root(), scene);
  Entity* entity = copy ? copy->GetComponent<Entity>() : nullptr;
  if (!entity) {
    if (m_ReportedTemplates.insert(templatePath).second)
      engine::Log::Error(engine::Format("EntitySpawnerManager: template \"{0}\" holds no entity", templatePath));
    // The useless copy is already in the scene and has to be removed again.
    if (copy) engine::Destroy(copy);
    return nullptr;
  }
  // Runs only for a new copy. A reused entity still has its handler, and adding it again at each
  // reuse would report one death several times. The handler decides which list the entity leaves
  // and which pool it joins.
  switch (type) {
    case EntityType::ENEMY: entity->AddDeadAction(this, &EntitySpawnerManager::OnEnemyDied); break;
    case EntityType::NEUTRAL: entity->AddDeadAction(this, &EntitySpawnerManager::OnNeutralDied); break;
    case EntityType::STRUCTURE: entity->AddDeadAction(this, &EntitySpawnerManager::OnStructureDied); break;
    default: entity->AddDeadAction(this, &EntitySpawnerManager::OnBossDied); break;
  }
  for (SpawnerObserver* observer : m_Observers) observer->OnEntityCreated(entity, type);
  OnEntitySpawn.Invoke(entity, type);
  return entity;
}

// Stats are assigned before Init() so that it can already read them. The position comes last and
// keeps the entity's own z.
void EntitySpawnerManager::PlaceUnit(Entity* entity, UnitStats* stats, Vector2 pos) {
  if (auto* unit = dynamic_cast<Unit*>(entity)) unit->EntitySpawnerRef = this;
  entity->Stats = stats;
  entity->Init();
  entity->transform()->SetPosition({pos.x, pos.y, entity->transform()->position().z});
}

void EntitySpawnerManager::PlaceStructure(Structure* structure, StructureEffect* effect, Vector2 pos) {
  structure->Init();
  structure->SetData(effect);
  structure->transform()->SetPosition({pos.x, pos.y, structure->transform()->position().z});
}

// Finishes an entity whose InitSuccess was not yet set when it was taken. Stats, effect and
// position are passed by value because the request is recycled as soon as SpawnEntity() returns,
// long before this resumes.
engine::Task EntitySpawnerManager::InitAtEndOfFrame(engine::Ref<Entity> entity, EntityType type, UnitStats* stats,
                                                    StructureEffect* effect, Vector2 pos) {
  co_await engine::WaitForEndOfFrame();
  // The entity may have been destroyed during the wait.
  if (!entity) co_return;
  if (type == EntityType::STRUCTURE) {
    if (auto* structure = dynamic_cast<Structure*>(entity.get())) PlaceStructure(structure, effect, pos);
  } else {
    PlaceUnit(entity.get(), stats, pos);
  }
}

// Picks pool and live list by type, then places the entity now or at the end of the frame. The
// entity joins its live list before it is initialised, so it counts towards the caps at once. The
// request stays the caller's to recycle.
Entity* EntitySpawnerManager::SpawnEntity(SpawnData* data) {
  if (!data) return nullptr;
  const Vector2 pos = data->SpawnPos;
  if (data->UnitType == EntityType::STRUCTURE) {
    StructureEffect* effect = data->GetData<StructureEffect>();
    if (!effect) {
      engine::Log::Error("EntitySpawnerManager: a structure request without its structure record");
      return nullptr;
    }
    Entity* entity = GetPoolDate(GetPool(m_StructuresPool, effect->StructureTemplate), effect->StructureTemplate,
                                 EntityType::STRUCTURE);
    auto* structure = dynamic_cast<Structure*>(entity);
    if (!structure) return nullptr;
    m_StructuresList.push_back(structure);
    // Observers hear of a structure before it is initialised and moved, so they must not rely on
    // its position here. Units are reported after PlaceUnit(), unless their set-up waits for the
    // end of the frame.
    for (SpawnerObserver* observer : m_Observers)
      observer->OnEntityPlaced(structure, EntityType::STRUCTURE, enemyCount());
    if (structure->InitSuccess)
      PlaceStructure(structure, effect, pos);
    else
      StartCoroutine(InitAtEndOfFrame(engine::Ref<Entity>(structure), EntityType::STRUCTURE, nullptr, effect, pos));
    return structure;
  }

  // Unit requests are made here only, from entries whose stats were checked.
  UnitStats* stats = data->GetData<UnitStats>();
  ARENA_ASSERT(stats, "EntitySpawnerManager: a unit request without its unit stats");
  if (!stats) return nullptr;
  Entity* entity = nullptr;
  switch (data->UnitType) {
    case EntityType::ENEMY:
      entity = GetPoolDate(GetPool(m_EnemiesPool, TemplateOf(*stats)), TemplateOf(*stats), EntityType::ENEMY);
      if (entity) m_Enemies.push_back(entity);
      break;
    case EntityType::NEUTRAL:
      // Neutrals share a single pool whatever their template, so a free one may serve stats that
      // name another; this relies on neutrals being interchangeable.
      entity = GetPoolDate(m_NeutralsPool, TemplateOf(*stats), EntityType::NEUTRAL);
      if (entity) m_NeutralsList.push_back(entity);
      break;
    case EntityType::BOSS:
      entity = GetPoolDate(GetPool(m_BossesPool, TemplateOf(*stats)), TemplateOf(*stats), EntityType::BOSS);
      if (entity) m_Bosses.push_back(entity);
      break;
    default: engine::Log::Error("EntitySpawnerManager: a request for the player is ignored"); return nullptr;
  }
  if (!entity) return nullptr;
  if (entity->InitSuccess)
    PlaceUnit(entity, stats, pos);
  else
    StartCoroutine(InitAtEndOfFrame(engine::Ref<Entity>(entity), data->UnitType, stats, nullptr, pos));
  for (SpawnerObserver* observer : m_Observers) observer->OnEntityPlaced(entity, data->UnitType, enemyCount());
  return entity;
}

// ---- deaths --------------------------------------------------------------

void EntitySpawnerManager::OnEnemyDied(Entity* entity) {
  // During CleanUpRoom() the list is already empty and this finds nothing; the entity still goes
  // to its pool below.
  RemoveFrom(m_Enemies, entity);
  // Without stats there is no key to file the enemy under, so it is not pooled.
  if (entity->Stats) PushFree(GetPool(m_EnemiesPool, TemplateOf(*entity->Stats)), entity);
}

void EntitySpawnerManager::OnBossDied(Entity* entity) {
  RemoveFrom(m_Bosses, entity);
  if (entity->Stats) PushFree(GetPool(m_BossesPool, TemplateOf(*entity->Stats)), entity);
}

void EntitySpawnerManager::OnNeutralDied(Entity* entity) {
  RemoveFrom(m_NeutralsList, entity);
  PushFree(m_NeutralsPool, entity);
}

void EntitySpawnerManager::OnStructureDied(Entity* entity) {
  RemoveFrom(m_StructuresList, entity);
  // SpawnEntity() looks structures up by StructureTemplate, so reuse depends on Owner holding that
  // same string.
  if (auto* structure = dynamic_cast<Structure*>(entity)) PushFree(GetPool(m_StructuresPool, structure->Owner), entity);
}

// ---- stepping ------------------------------------------------------------

void EntitySpawnerManager::OnFixedUpdate() {
  if (CurrentMatchState::Get() != MatchState::Playing) return;
  // Releases at most one request per SPAWN_DELAY fixed steps: with a delay of 3, on steps 3, 6 and
  // 9. The counter restarts even when the queue is empty, so a new request may wait up to a full
  // delay.
  if (++m_CurSpawnDelay >= SPAWN_DELAY) {
    if (!m_QueueToSpawn.empty()) {
      SpawnData* next = m_QueueToSpawn.front();
      m_QueueToSpawn.pop_front();
      SpawnEntityBirth(next);
    }
    m_CurSpawnDelay = 0;
  }
  UpdateUnit(true);
}

void EntitySpawnerManager::OnUpdate() {
  if (CurrentMatchState::Get() != MatchState::Playing) return;
  // Backwards, because a marker that times out erases itself from the list and only entries
  // already visited shift down. The bounds test below covers a timeout that removes more than one.
  for (int i = static_cast<int>(m_EntityBirth.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(m_EntityBirth.size())) continue;
    if (EntityBirth* marker = m_EntityBirth[static_cast<size_t>(i)].get()) marker->FlickerUpdate();
  }
  UpdateUnit(false);
}

namespace {
// A pass over the entries present when it began, stopping early when the
// list shrank under it.
template <class T>
void StepList(const std::vector<engine::Ref<T>>& list, bool fixedStep) {
  // The size is taken once so that units added during the pass wait for the next one. Indices are
  // used because a step may reallocate the list; if the current entry is erased, the one after it
  // slides into its place and misses this pass.
  const size_t n = list.size();
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    T* e = list[i].get();
    if (!e) continue;
    if (fixedStep)
      e->OnFixUpdate();
    else
      e->OnUpdate();
  }
}
}  // namespace

// Neutrals are not stepped here.
void EntitySpawnerManager::UpdateUnit(bool fixedStep) {
  StepList(m_Enemies, fixedStep);
  StepList(m_Bosses, fixedStep);
  StepList(m_StructuresList, fixedStep);
}

// ---- structures ----------------------------------------------------------

engine::Task EntitySpawnerManager::OnStructureTimerTimeOut() {
  // Checks once per second which structures are due and queues them. The wait comes first, so a
  // wave's first check falls one second after EnterWave().
  while (!m_CleaningUp) {
    co_await engine::WaitForSeconds(1.0f);
    // The timer ends at the first second after the wave's clean-up.
    if (m_CleaningUp) break;
    const int t = m_WaveClock ? m_WaveClock() : 0;
    const auto structures = ExtensionsStatic::GetEffect<EffectList<StructureEffect>>(RunData::Effects, "structures");
    const int length = structures ? static_cast<int>(structures->size()) : 0;
    // Widens by 10 per list entry: 3 entries give 430, and from 20 entries on it stays at 600.
    const int groupArea = std::min(600, 10 * length + 400);
    const Vector2 groupCentre = ExtensionsStatic::GetRandPos(600);
    const bool first = !m_BaseStructuresSpawned;
    // Used up by the first check even if there are no structures yet, so one gained later in the
    // wave waits for its cooldown.
    m_BaseStructuresSpawned = true;
    if (!structures) continue;
    const bool grouped = EffectInt(GroupStructuresKey()) > 0;
    for (StructureEffect* effect : *structures) {
      if (!effect) continue;
      bool due = first;
      // The test for a positive cooldown also keeps the modulo from dividing by zero. A cooldown
      // of 5 is due at clock 10 and 15 but not at 12.
      if (!due && effect->SpawnCooldown > 0) due = t % effect->SpawnCooldown == 0;
      // A cooldown of 0 is no valid cooldown: placed only at the wave's first check, like -1.
      if (effect->SpawnCooldown == 0 && !m_ZeroCooldownWarned) {
        m_ZeroCooldownWarned = true;
        engine::Log::Warning(engine::Format(
            "EntitySpawnerManager: structure \"{0}\" has a spawn cooldown of 0; placed only at the wave's start",
            effect->Key));
      }
      if (!due) continue;
      for (int i = 0; i < effect->value; ++i) {
        Vector2 pos = grouped && effect->CanBeGrouped ? GetSpawnPosInArea(groupCentre, groupArea, 0, false)
                                                      : ExtensionsStatic::GetRandPos(64);
        // -1 means not tied to the player. Any other value replaces the position chosen above,
        // even for a grouped structure.
        if (effect->SpawnAroundPlayer != -1 && m_LocalPlayer)
          pos = GetSpawnPosInArea(PlayerPosition(), effect->SpawnAroundPlayer, 0, false);
        AddEntityToSpawn(EntityType::STRUCTURE, pos, effect);
      }
    }
  }
  // Tells EnterWave() that there is no timer left to stop.
  m_StructureTimer = {};
}

// ---- queries and clean-up ------------------------------------------------

engine::GameObject* EntitySpawnerManager::GetRandEnemy(engine::GameObject* ignore) {
  const int count = static_cast<int>(m_Enemies.size());
  if (count == 0) return nullptr;
  if (count == 1 && ignore) return nullptr;
  for (int guard = 0; guard < 64; ++guard) {
    Entity* pick = m_Enemies[static_cast<size_t>(engine::Random::Range(0, count))].get();
    if (!pick) continue;
    if (ignore && pick->gameObject() == ignore) continue;
    return pick->gameObject();
  }
  // Only `ignore` (or destroyed entries) left in many draws: take the first other one.
  for (const auto& e : m_Enemies)
    if (e && e->gameObject() != ignore) return e->gameObject();
  return nullptr;
}

// Refills one shared list, enemies first and then bosses. The next call overwrites it, so callers
// should not hold on to the reference.
const std::vector<Entity*>& EntitySpawnerManager::GetllAllEnemies() {
  m_AllEnemies.clear();
  for (const auto& e : m_Enemies)
    if (e) m_AllEnemies.push_back(e.get());
  for (const auto& e : m_Bosses)
    if (e) m_AllEnemies.push_back(e.get());
  return m_AllEnemies;
}

int EntitySpawnerManager::freeEnemyCount(const std::string& unitTemplate) const {
  // find() rather than GetPool(), so that asking does not create an empty pool.
  const auto it = m_EnemiesPool.find(unitTemplate);
  return it == m_EnemiesPool.end() ? 0 : static_cast<int>(it->second.size());
}

// Forgets the free objects without destroying them and leaves the live lists alone. Request
// records stay cached, as they belong to no scene.
void EntitySpawnerManager::ClearCache() {
  ++clearCacheCalls;
  m_EnemiesPool.clear();
  m_StructuresPool.clear();
  m_BossesPool.clear();
  m_NeutralsPool.clear();
  m_EntityBirthPool.clear();
}

void EntitySpawnerManager::CleanUpRoom() {
  ++cleanUpRoomCalls;
  // The structure timer sees this at its next second and ends without queuing more.
  m_CleaningUp = true;
  for (SpawnData* request : m_QueueToSpawn) RecycleSpawnData(request);
  m_QueueToSpawn.clear();
  m_EnemiesRemovedForPerf = 0;
  for (auto it = m_EntityBirth.rbegin(); it != m_EntityBirth.rend(); ++it) {
    EntityBirth* marker = it->get();
    if (!marker) continue;
    // Comes before QueueFree(), which clears the marker's pointer and would leave the record out
    // of the cache for good.
    RecycleSpawnData(marker->spawnData());
    marker->QueueFree();
    PushFree(m_EntityBirthPool, marker);
  }
  m_EntityBirth.clear();
  // Each list is taken whole first: a death report may already change it.
  for (auto* list : {&m_Enemies, &m_Bosses, &m_NeutralsList}) {
    const std::vector<engine::Ref<Entity>> dying = *list;
    // Cleared before the deaths, so a handler's erase finds nothing here while `dying` keeps the
    // references for the loop.
    list->clear();
    for (auto it = dying.rbegin(); it != dying.rend(); ++it)
      if (Entity* e = it->get()) e->Die(Vector2::zero(), true);
  }
  const std::vector<engine::Ref<Structure>> structures = m_StructuresList;
  m_StructuresList.clear();
  for (auto it = structures.rbegin(); it != structures.rend(); ++it)
    if (Structure* s = it->get()) s->Die(Vector2::zero(), true);
}

// ---- positions -----------------------------------------------------------

Vector2 EntitySpawnerManager::GetGroupPos(const WaveGroupData& group) const {
  const Vector2 h = m_MapSize;
  if (group.area == -1) return {engine::Random::Range(-h.x, h.x), engine::Random::Range(-h.y, h.y)};
  const float d = static_cast<float>(group.spawn_dist_away_from_edges);
  const float area = static_cast<float>(group.area);
  const float x = engine::Random::Range(d - h.x, h.x - area - d);
  const float y = engine::Random::Range(d - h.y, h.y - area - d);
  return {x, y};
}

// The map edge takes precedence over the area, and an area of -1 means the whole map less
// dist_from_edge on each side.
Vector2 EntitySpawnerManager::GetSpawnPosInArea(Vector2 pos, int area, int dist_from_edge, bool edge_of_map) const {
  if (edge_of_map) {
    // The modulo keeps the index within 0 to 3: 0.37 gives 37 % 4 = 1, and even a draw of exactly
    // 1.0 gives 100 % 4 = 0.
    const int index = static_cast<int>(engine::Random::value() * 100.0f) % 4;
    return GetRandPosFromDirectionAtDistance(possible_edge_spawns[static_cast<size_t>(index)], EDGE_MAP_DIST);
  }
  if (area != -1) return ExtensionsStatic::GetRandPosInArea(pos, static_cast<float>(area), EDGE_MAP_DIST);
  const Vector2 h = m_MapSize;
  const float d = static_cast<float>(dist_from_edge);
  const float x = engine::Random::Range(d - h.x, h.x - d);
  const float y = engine::Random::Range(d - h.y, h.y - d);
  return {x, y};
}

// Fixes one coordinate `distance` inside the chosen edge and draws the other along it. Up is the
// low y side: with h.y = 1000 and a distance of 50, up gives y = -950 and down gives 950.
Vector2 EntitySpawnerManager::GetRandPosFromDirectionAtDistance(EdgeDirection direction, int distance) const {
  const Vector2 h = m_MapSize;
  const float d = static_cast<float>(distance);
  switch (direction) {
    case EdgeDirection::left: return {d - h.x, engine::Random::Range(d - h.y, h.y - d)};
    case EdgeDirection::right: return {h.x - d, engine::Random::Range(d - h.y, h.y - d)};
    case EdgeDirection::up: return {engine::Random::Range(d - h.x, h.x - d), d - h.y};
    case EdgeDirection::down: return {engine::Random::Range(d - h.x, h.x - d), h.y - d};
  }
  return Vector2::zero();
}

void RegisterEntitySpawnerManagerTypes() {
  ARENA_REGISTER_TYPE(EntitySpawnerManager, ARENA_FIELD(EntityBirthTemplate));
}
