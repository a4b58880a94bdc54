#include "combat/match/MainService.h"

#include <algorithm>
#include <string>

#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "combat/match/GameManager.h"
#include "combat/match/MapMananger.h"
#include "combat/player/FirstPlayerController.h"
#include "combat/seams/ADBuyUI.h"
#include "combat/seams/Boss.h"
#include "combat/seams/EffectPoolManager.h"
#include "combat/seams/Structure.h"
#include "combat/seams/UILevelUP.h"
#include "combat/weapons/WeaponBase.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/units/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Format.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "run_model/content/ElitesSpawn.h"
#include "run_model/effects/BurningData.h"
#include "run_model/effects/EffectLists.h"
#include "run_model/effects/GainStatForEveryStatEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/LinkedStats.h"
#include "run_model/run/RunData.h"
#include "run_model/run/TempStats.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/UnitStats.h"

namespace {

bool reportedNoGoldSprites = false;

int IntEffect(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

template <class T>
const EffectList<T>* ListEffect(const std::string& key) {
  auto list = ExtensionsStatic::GetEffect<EffectList<T>>(RunData::Effects, key);
  return list ? &*list : nullptr;
}

template <class T>
void Forget(std::vector<engine::Ref<T>>& list, T* item) {
  auto found =
      std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& held) { return held.get() == item; });
  if (found != list.end()) list.erase(found);
}

}  // namespace

MainService* MainService::Instance() { return SceneSingleton<MainService>::Get(); }
void MainService::ClearInstance() { SceneSingleton<MainService>::Clear(); }

bool MainService::IsLastWave() {
  return RunData::GameWave + 1 == static_cast<int>(GameManager::GameDifficultySettings().LevelTime.size());
}

// ---- subscriptions and stepping ---------------------------------------------

void MainService::Start() {
  if (m_Subscribed) return;
  m_Subscribed = true;
  if (!SpawnerManager)
    if (GameManager* match = GameManager::Instance()) SpawnerManager = match->EntitySpawnerManager.get();
  if (Player) Player->AddUnitDead(this, &MainService::OnPlayerDied);
  if (SpawnerManager) SpawnerManager->OnEntitySpawn.Add(this, &MainService::OnEntitySpawn);
  EventHelper::onTempStatUpdated.Add(this, &MainService::OnStatUpdated);
  EventHelper::onEndWaveTimeout.Add(this, &MainService::OnEndWaveTimerTimeout);
  EventHelper::onGoldChanged.Add(this, &MainService::OnGoldChange);
  EventHelper::onPlayerLevelUp.Add(this, &MainService::OnLevelledUp);
  EventHelper::onStatUpdated.Add(this, &MainService::OnStatUpdated);
  EventHelper::onPlayerWillDie.Add(this, &MainService::ShowPlayerRebirthPage);
}

void MainService::OnDestroy() {
  TickableBase::OnDestroy();
  EventHelper::onTempStatUpdated.Remove(this, &MainService::OnStatUpdated);
  EventHelper::onEndWaveTimeout.Remove(this, &MainService::OnEndWaveTimerTimeout);
  EventHelper::onGoldChanged.Remove(this, &MainService::OnGoldChange);
  EventHelper::onPlayerLevelUp.Remove(this, &MainService::OnLevelledUp);
  EventHelper::onStatUpdated.Remove(this, &MainService::OnStatUpdated);
  EventHelper::onPlayerWillDie.Remove(this, &MainService::ShowPlayerRebirthPage);
}

void MainService::OnEntitySpawn(Entity* entity, EntityType type) {
  auto* unit = dynamic_cast<Unit*>(entity);
  if (!unit) return;
  if (type == EntityType::ENEMY || type == EntityType::BOSS)
    unit->AddUnitDead(this, &MainService::OnEnemyDied);
  else if (type == EntityType::NEUTRAL)
    unit->AddUnitDead(this, &MainService::OnNeutralDied);
}

void MainService::OnNeutralDied(Unit* unit) {
  if (!m_Cleaningup) SpawnLoot(unit, EntityType::NEUTRAL);
}

void MainService::OnUpdate() {
  // A collected pickup leaves its list while the list is stepped: by index.
  for (int i = static_cast<int>(m_Consumables.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(m_Consumables.size())) continue;
    if (PickupBase* pickup = m_Consumables[static_cast<std::size_t>(i)].get()) pickup->OnUpdate();
  }
  for (int i = static_cast<int>(m_Golds.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(m_Golds.size())) continue;
    if (PickupBase* coin = m_Golds[static_cast<std::size_t>(i)].get()) coin->OnUpdate();
  }
}

// ---- wave entry ---------------------------------------------------------------

void MainService::OnWaveEnter(CacheSceneRegistry& scenes) {
  m_ItemScene = scenes.Create("ItemesScene");
  m_ConsumableScene = scenes.Create("ConsumablesScene");
  m_IsHordeWave = RunData::IsEliteWave(EliteType::HORDE);
  TempStats::Reset();
  m_Cleaningup = false;
  m_NbBossesKilledThisWave = 0;
  if (const auto* links = ListEffect<GainStatForEveryStatEffect>("stat_links"))
    for (const GainStatForEveryStatEffect* link : *links)
      if (link && link->StatScaled == "materials") m_UpdateStatsOnGoldChanged = true;

  // The arena takes the wave's size before anything of the wave is placed.
  if (MapMananger* map = MapMananger::Instance()) {
    const engine::Vector2 size = map->SetMapSize(1.0f + static_cast<float>(IntEffect("map_size")) * 0.01f);
    if (SpawnerManager) SpawnerManager->SetMapSize(size);
  }
  if (const int g = IntEffect("gain_pct_gold_start_wave"); g != 0)
    RunData::AddGold(static_cast<int>(static_cast<float>(RunData::Gold * g) * 0.01f));
  StartCoroutine("OnFiveSecondsTimerTimeout");
}

engine::Task MainService::OnFiveSecondsTimerTimeout() {
  co_await m_FiveSecondsTimer;
  const auto* stacking = ListEffect<StatEffect>("temp_stats_stacking");
  if (!stacking) co_return;
  // A copy: adding a stat may change the effects.
  const std::vector<StatEffect*> effects(stacking->begin(), stacking->end());
  for (const StatEffect* effect : effects) {
    if (!effect) continue;
    if (!TempStats::Stats.Contains(effect->Key)) {
      engine::Log::Warning("MainService: temp_stats_stacking effect " + effect->name + " names the unknown stat \"" +
                           effect->Key + "\"; skipped");
      continue;
    }
    TempStats::AddStat(effect->Key, effect->value);
  }
}

// ---- stat reloads ---------------------------------------------------------------

void MainService::OnStatUpdated(const std::string&, int) { ReloadStats(); }

void MainService::OnGoldChange(int gold) {
  if (!m_UpdateStatsOnGoldChanged) return;
  const int g = gold / 30;
  if (g == m_LastGoldAmountUsedToReloadStats) return;
  ReloadStats();
  m_LastGoldAmountUsedToReloadStats = g;
}

void MainService::ReloadStats() {
  ++reloadStatsCalls;
  FirstPlayerController* player = Player.get();
  if (player) player->UpdatePlayerStats();
  LinkedStats::Reset();
  if (player)
    for (const auto& weapon : player->CurrentWeapons)
      if (weapon) weapon->InitWeaponStats(false);
  auto burning = ExtensionsStatic::GetEffect<BurningData>(RunData::Effects, "burn_chance");
  if (burning && burning->Chance > 0.0f && SpawnerManager) {
    // A reload may end a structure: walk a copy.
    const std::vector<engine::Ref<Structure>> structures = SpawnerManager->StructuresList();
    for (const auto& structure : structures)
      if (structure && !structure->IsDead) structure->ReloadData();
  }
  m_ProjOnDeathStatCache.clear();
}

void MainService::ClearCache() {
  m_ConsumablePickPool.clear();
  m_Consumables.clear();
  m_GoldPickPool.clear();
  m_Golds.clear();
}

// ---- loot -------------------------------------------------------------------------

void MainService::SpawnLoot(Unit* unit, EntityType entityType) {
  if (!unit || !unit->CanDropLoot) return;
  const UnitStats* stats = unit->Stats;
  if (stats && stats->can_drop_consumables) SpawnConsumables(unit);

  float x = static_cast<float>(IntEffect("gold_drops")) * 0.01f;
  if (entityType == EntityType::ENEMY) x += static_cast<float>(IntEffect("enemy_gold_drops")) * 0.01f;
  const float d = static_cast<float>(IntEffect("diff_gold_drops")) * 0.01f;
  if (RunData::GameWave >= 4)
    x = std::max(0.25f, x * (1.0f - static_cast<float>(RunData::GameWave) * 0.015f + d));
  else
    x = x * (1.0f + d);

  if (entityType == EntityType::ENEMY) {
    const float draw = engine::Random::value();
    if (draw > (m_IsHordeWave ? x * 0.5f : x)) return;
  }

  if (static_cast<int>(m_Golds.size()) <= MAX_GOLDS) {
    SpawnGold(unit, entityType);
    return;
  }
  const int coins = stats ? stats->CoinsDropped : 0;
  PickupBase* coin =
      m_Golds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_Golds.size())))].get();
  if (!coin) return;
  coin->Value += coins;
  const float grow = static_cast<float>(coins) * 0.05f;
  const engine::Vector3 scale = coin->transform()->localScale();
  coin->transform()->SetLocalScale({scale.x + grow, scale.y + grow, scale.z + grow});
}

engine::Vector3 MainService::PushBackDestination(engine::Vector3 from) {
  const engine::Vector2 direction = engine::Random::insideUnitCircle();
  const float distance = static_cast<float>(engine::Random::Range(50, 120));
  return {from.x + direction.x * distance, from.y + direction.y * distance, from.z};
}

PickupBase* MainService::TakePickup(std::deque<engine::Ref<PickupBase>>& pool, const engine::Scene& scene, bool coin) {
  while (!pool.empty()) {
    PickupBase* free = pool.front().get();
    pool.pop_front();
    if (free) return free;  // skips pickups that went with an earlier scene
  }
  ItemService* items = ItemService::Instance();
  const std::string path = items ? items->PickupTemplate : std::string();
  const std::shared_ptr<engine::Template> source = path.empty() ? nullptr : engine::Template::Load(path);
  engine::GameObject* copy = nullptr;
  if (source && source->root())
    copy = engine::Instantiate(source->root(), scene.isLoaded() ? scene : engine::SceneManager::ActiveOrDefault());
  PickupBase* pickup = copy ? copy->GetComponent<PickupBase>() : nullptr;
  if (!pickup) {
    if (copy) engine::Destroy(copy);
    if (m_ReportedTemplateWave != RunData::GameWave) {
      m_ReportedTemplateWave = RunData::GameWave;
      engine::Log::Error(engine::Format("MainService: ItemService.PickupTemplate \"{0}\" {1}; nothing drops", path,
                                        source && source->root() ? "holds no PickupBase" : "could not be loaded"));
    }
    return nullptr;
  }
  // Untouchable until it has bounced out and rested.
  if (pickup->BodyCollider) pickup->BodyCollider->SetEnabled(false);
  if (coin) {
    pickup->OnPickup.Add(this, &MainService::OnGoldPickedup);
    if (EffectPoolManager* effects = EffectPoolManager::Instance())
      pickup->OnPickup.Add(effects, &EffectPoolManager::OnGoldPickedUp);
    pickup->PickupType = PickupType::Gold;
  } else {
    pickup->OnPickup.Add(this, &MainService::OnConsumablePickedup);
  }
  return pickup;
}

void MainService::SpawnConsumables(Unit* unit) {
  const UnitStats& stats = *unit->Stats;
  const float luck = 1.0f + ExtensionsStatic::GetStat("stat_luck") * 0.01f;
  const float draw = engine::Random::value();
  if (!(draw <= luck * stats.BaseDropChance || stats.always_drop_consumables)) return;
  PickupBase* pickup = TakePickup(m_ConsumablePickPool, m_ConsumableScene, false);
  if (!pickup) return;

  // The per-wave count of items dropped is kept at 0: the divisor stays 1.
  const float itemsDroppedDivisor = 1.0f;
  const float boxChance = stats.always_drop_consumables && stats.ItemDropChance >= 1.0f
                              ? 1.0f
                              : luck * stats.ItemDropChance / itemsDroppedDivisor;
  ItemService* items = ItemService::Instance();
  std::shared_ptr<engine::Sprite> sprite;
  if (engine::Random::value() <= boxChance) {
    const bool boss = dynamic_cast<Boss*>(unit) != nullptr;
    pickup->PickupType = boss ? PickupType::LegendaryBox : PickupType::Box;
    const std::string path = items ? (boss ? items->LegendaryBoxSprite : items->BoxSprite) : std::string();
    if (!path.empty()) sprite = engine::Sprite::Load(path);
    pickup->ToBeProcessedAtEndOfWave = true;
  } else {
    pickup->PickupType = PickupType::Food;
    sprite = ConsumableSprite;
    pickup->ToBeProcessedAtEndOfWave = false;
  }
  if (pickup->spriteRenderer) pickup->spriteRenderer->SetSprite(sprite);

  const engine::Vector3 at = unit->transform()->position();
  pickup->transform()->SetPosition(at);
  pickup->PushBackDestination = PushBackDestination(at);
  pickup->InitData();
  m_Consumables.emplace_back(pickup);
}

void MainService::SpawnGold(Unit* unit, EntityType entityType) {
  int n = unit->Stats ? unit->Stats->CoinsDropped : 0;
  if (entityType == EntityType::NEUTRAL)
    n += n * ExtensionsStatic::FloatToInt(static_cast<float>(IntEffect("neutral_gold_drops")) * 0.01f);
  const float instant = static_cast<float>(IntEffect("instant_gold_attracting")) * 0.01f;
  const engine::Vector3 at = unit->transform()->position();
  for (int i = 0; i < n; ++i) {
    PickupBase* coin = TakePickup(m_GoldPickPool, m_ItemScene, true);
    if (!coin) return;
    coin->InitData();
    float scale = 1.0f;
    if (RunData::BonusGold > 0) {
      const int before = coin->Value;
      coin->Value += std::min(coin->Value, RunData::BonusGold);
      coin->Boosted = 2;
      scale = 1.2f;
      RunData::RemoveBonusGold(before);
    }
    coin->transform()->SetLocalScale({scale, scale, scale});
    coin->transform()->SetPosition(at);
    coin->transform()->SetRotation(static_cast<float>(engine::Random::Range(-180, 180)));
    std::shared_ptr<engine::Sprite> sprite;
    if (!GoldSprites.empty()) {
      sprite = GoldSprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(GoldSprites.size())))];
    } else if (!reportedNoGoldSprites) {
      reportedNoGoldSprites = true;
      engine::Log::Warning("MainService: GoldSprites is empty; coins are dropped without a picture");
    }
    if (coin->spriteRenderer) coin->spriteRenderer->SetSprite(sprite);
    coin->PushBackDestination = PushBackDestination(at);
    m_Golds.emplace_back(coin);
    if (engine::Random::value() < instant && Player) coin->AttractedBy = Player->transform();
  }
}

// ---- collection ---------------------------------------------------------------------

void MainService::OnGoldPickedup(PickupBase* coin) {
  m_GoldPickPool.emplace_back(coin);
  Forget(m_Golds, coin);
  int v = coin->Value;
  if (engine::Random::value() < static_cast<float>(IntEffect("chance_double_gold")) * 0.01f) {
    coin->Boosted *= 2;
    v *= 2;
  }
  if (engine::Random::value() < static_cast<float>(IntEffect("heal_when_pickup_gold")) * 0.01f)
    EventHelper::DispatchOnHealingEffect(1);
  const bool byPlayer = Player && coin->AttractedBy.get() == Player->transform();
  if (!byPlayer) {
    // Materials left lying at a wave's end double the next coins.
    RunData::AddBonusGold(v);
    return;
  }
  if (auto pair = ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, "dmg_when_pickup_gold_from_luck")) {
    const EffectPair chance = *pair;
    static const std::vector<Entity*> none;
    // The spawner's reused list: read before anything can change it.
    const std::vector<Entity*>& enemies = SpawnerManager ? SpawnerManager->GetllAllEnemies() : none;
    if (engine::Random::value() < static_cast<float>(chance[0]) * 0.01f && !enemies.empty()) {
      const int damage = RunData::GetDmg(std::max(1.0f, static_cast<float>(chance[1]) * 0.01f) *
                                         ExtensionsStatic::GetStat("stat_luck"));
      Entity* target = enemies[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(enemies.size())))];
      if (auto* unit = dynamic_cast<Unit*>(target)) unit->TakeDamage(damage, nullptr, true, true, nullptr, 1.0f, false);
    }
  }
  RunData::AddGold(v);
  RunData::AddXP(v);
}

void MainService::OnConsumablePickedup(PickupBase* pickup) {
  Forget(m_Consumables, pickup);
  m_ConsumablePickPool.emplace_back(pickup);
  const bool box = pickup->PickupType == PickupType::Box || pickup->PickupType == PickupType::LegendaryBox;
  if (const int g = IntEffect("item_box_gold"); g > 0 && box) RunData::AddGold(g);
  if (pickup->ToBeProcessedAtEndOfWave) {
    ConsumablesToProcess.push_back(pickup->PickupType);
    UILevelUP::UpdateGetBoxTip(static_cast<int>(ConsumablesToProcess.size()),
                               pickup->PickupType == PickupType::LegendaryBox);
  }
}

void RegisterMainServiceTypes() {
  ARENA_REGISTER_TYPE(MainService, ARENA_FIELD(SpawnerManager), ARENA_FIELD(ADBuyUI), ARENA_FIELD(LevelupClip),
                      ARENA_FIELD(RunWonSounds), ARENA_FIELD(RunLostSounds), ARENA_FIELD(EndWaveSounds),
                      ARENA_FIELD(GoldSprites), ARENA_FIELD(ConsumableSprite), ARENA_FIELD(Player),
                      ARENA_METHOD(OnFiveSecondsTimerTimeout));
  SceneCaches::Register("MainService", &MainService::ClearInstance);
  engine::RegisterReset([] { reportedNoGoldSprites = false; });
}
