/*
 * Runs what surrounds a wave's fighting: loot drops and their collection, stat reloads, level-ups,
 * the wave-end payout and clean-up, and the player's death or rebirth. Start ties it to the
 * spawner, the player and the global events; OnWaveEnter then supplies the scenes its pickups live
 * in and resets the wave's flags. Pickups move between the lists of live ones, which OnUpdate
 * steps, and the free pools, which TakePickup empties first. OnWaveTimerTimeout and OnPlayerDied
 * both lead to CleanUpRoom, whose m_Cleaningup flag silences death handling until the next
 * OnWaveEnter.
 */
#include "combat/match/MainService.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "combat/audio/AudioManager.h"
#include "combat/base/CacheSceneRegistry.h"
#include "combat/base/PageHooks.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "combat/enemies/Boss.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/match/GameManager.h"
#include "combat/match/MapMananger.h"
#include "combat/match/UIMatchInfor.h"
#include "combat/player/FirstPlayerController.h"
#include "platform/ads/dialog/ADBuyUI.h"
#include "platform/ads/policy/AdMgrHelper.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "combat/structures/Structure.h"
#include "combat/units/Unit.h"
#include "combat/weapons/WeaponBase.h"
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
#include "engine/time/Time.h"
#include "platform/config/ClientStaticConfig.h"
#include "platform/config/Reporter.h"
#include "run_model/combat_effects/ItemExplodingEffect.h"
#include "run_model/combat_effects/ProjectileEffect.h"
#include "run_model/content/ElitesSpawn.h"
#include "run_model/effects/BurningData.h"
#include "run_model/effects/ConvertStatEffect.h"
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
#include "run_model/weapons/WeaponService.h"
#include "run_model/weapons/WeaponStats.h"

namespace {

// Keeps the empty GoldSprites warning to one log line instead of one per coin; the reset hook
// registered at the end of the file re-arms it.
bool reportedNoGoldSprites = false;

constexpr float kPi = 3.14159265358979f;

// Percent effects come back as whole numbers, so callers scale them by 0.01 themselves.
int IntEffect(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

template <class T>
const EffectList<T>* ListEffect(const std::string& key) {
  // Null when the run has no such list. Callers that change stats or spawn things while walking
  // the list copy it first.
  auto list = ExtensionsStatic::GetEffect<EffectList<T>>(RunData::Effects, key);
  return list ? &*list : nullptr;
}

template <class T>
void Forget(std::vector<engine::Ref<T>>& list, T* item) {
  // Matches by address and erases at most one entry; an item that is not in the list leaves it
  // unchanged.
  auto found =
      std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& held) { return held.get() == item; });
  if (found != list.end()) list.erase(found);
}

}  // namespace

MainService* MainService::Instance() { return SceneSingleton<MainService>::Get(); }
void MainService::ClearInstance() { SceneSingleton<MainService>::Clear(); }

// GameWave counts from 0: with 20 entries in LevelTime, wave index 19 is the last.
bool MainService::IsLastWave() {
  return RunData::GameWave + 1 == static_cast<int>(GameManager::GameDifficultySettings().LevelTime.size());
}

// ---- subscriptions and stepping ---------------------------------------------

void MainService::Start() {
  // A second Start would add every handler again, and each event would then be handled twice.
  if (m_Subscribed) return;
  m_Subscribed = true;
  // A spawner set in the scene wins; otherwise the match controller's is taken. This has to come
  // before the OnEntitySpawn subscription, without which no enemy's death would reach this
  // service.
  if (!SpawnerManager)
    if (GameManager* match = GameManager::Instance()) SpawnerManager = match->EntitySpawnerManager.get();
  if (Player) Player->AddUnitDead(this, &MainService::OnPlayerDied);
  if (SpawnerManager) SpawnerManager->OnEntitySpawn.Add(this, &MainService::OnEntitySpawn);
  // Temporary and permanent stat changes share one handler, since both call for the same full
  // reload.
  EventHelper::onTempStatUpdated.Add(this, &MainService::OnStatUpdated);
  EventHelper::onEndWaveTimeout.Add(this, &MainService::OnEndWaveTimerTimeout);
  EventHelper::onGoldChanged.Add(this, &MainService::OnGoldChange);
  EventHelper::onPlayerLevelUp.Add(this, &MainService::OnLevelledUp);
  EventHelper::onStatUpdated.Add(this, &MainService::OnStatUpdated);
  EventHelper::onPlayerWillDie.Add(this, &MainService::ShowPlayerRebirthPage);
}

void MainService::OnDestroy() {
  TickableBase::OnDestroy();
  // The EventHelper events are static and outlast this object, so each handler added to them in
  // Start is taken off again here.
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
  // Enemies and bosses share a death handler, which tells them apart by cast; neutrals only drop
  // loot. Other entity types get no death handler from this service.
  if (type == EntityType::ENEMY || type == EntityType::BOSS)
    unit->AddUnitDead(this, &MainService::OnEnemyDied);
  else if (type == EntityType::NEUTRAL)
    unit->AddUnitDead(this, &MainService::OnNeutralDied);
}

void MainService::OnNeutralDied(Unit* unit) {
  // Neutrals that die while the room is being cleaned up leave nothing behind.
  if (!m_Cleaningup) SpawnLoot(unit, EntityType::NEUTRAL);
}

void MainService::OnUpdate() {
  // A collected pickup leaves its list while the list is stepped: by index.
  for (int i = static_cast<int>(m_Consumables.size()) - 1; i >= 0; --i) {
    // One step may remove more than the entry being stepped, which can leave i past the new end.
    // Walking downwards keeps the lower entries in place when a higher one goes.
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
  // The registry unloads these scenes between waves, and the pickups placed in them go too. The
  // pools and lists may then hold empty references, which is why their users test for null.
  m_ItemScene = scenes.Create("ItemesScene");
  m_ConsumableScene = scenes.Create("ConsumablesScene");
  // Read once per wave: a horde wave halves the enemies' gold chance in SpawnLoot and the pacifist
  // bonus in ManageHarvesting.
  m_IsHordeWave = RunData::IsEliteWave(EliteType::HORDE);
  TempStats::Reset();
  // Lets deaths drop loot again after the previous wave's CleanUpRoom.
  m_Cleaningup = false;
  m_NbBossesKilledThisWave = 0;
  // Only a stat that scales with materials makes gold matter to the stats. Without such a link
  // OnGoldChange returns at once and spares a reload on each coin.
  if (const auto* links = ListEffect<GainStatForEveryStatEffect>("stat_links"))
    for (const GainStatForEveryStatEffect* link : *links)
      if (link && link->StatScaled == "materials") m_UpdateStatsOnGoldChanged = true;

  // The arena takes the wave's size before anything of the wave is placed.
  if (MapMananger* map = MapMananger::Instance()) {
    // The effect is a percentage on top of the full size: 20 gives a factor of 1.2. The spawner
    // receives the size the map returns, so both work with the same bounds.
    const engine::Vector2 size = map->SetMapSize(1.0f + static_cast<float>(IntEffect("map_size")) * 0.01f);
    if (SpawnerManager) SpawnerManager->SetMapSize(size);
  }
  // Pays a percentage of the gold in hand: 250 gold with an effect of 20 adds 50. Fractions are
  // cut off.
  if (const int g = IntEffect("gain_pct_gold_start_wave"); g != 0)
    RunData::AddGold(static_cast<int>(static_cast<float>(RunData::Gold * g) * 0.01f));
  // Started by name so that OnWaveTimerTimeout can stop it by the same name if the wave ends
  // first.
  StartCoroutine("OnFiveSecondsTimerTimeout");
}

engine::Task MainService::OnFiveSecondsTimerTimeout() {
  // Waits once, then adds each listed bonus to the temporary stats, where it stays until the next
  // TempStats::Reset.
  co_await m_FiveSecondsTimer;
  const auto* stacking = ListEffect<StatEffect>("temp_stats_stacking");
  if (!stacking) co_return;
  // A copy: adding a stat may change the effects.
  const std::vector<StatEffect*> effects(stacking->begin(), stacking->end());
  for (const StatEffect* effect : effects) {
    if (!effect) continue;
    // An unknown key is reported and skipped, so the remaining effects still apply.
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
  // Gold counts in steps of 30, by integer division: going from 45 to 59 stays in step 1 and
  // reloads nothing, while reaching 60 enters step 2 and reloads once.
  const int g = gold / 30;
  if (g == m_LastGoldAmountUsedToReloadStats) return;
  ReloadStats();
  m_LastGoldAmountUsedToReloadStats = g;
}

// Rebuilds everything derived from the run's stats: the player's, then the linked stats, then each
// held weapon, and last the structures if burning is active. A missing player or spawner just
// skips its part.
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
  // The on-death projectiles were built from the old stats; emptying the cache makes the next
  // enemy death build them afresh.
  m_ProjOnDeathStatCache.clear();
}

void MainService::ClearCache() {
  // Drops references only and destroys no pickup; the objects belong to their scenes.
  m_ConsumablePickPool.clear();
  m_Consumables.clear();
  m_GoldPickPool.clear();
  m_Golds.clear();
}

// ---- loot -------------------------------------------------------------------------

void MainService::SpawnLoot(Unit* unit, EntityType entityType) {
  // Units that may not drop loot stop here. Consumables and gold are drawn separately, so one
  // death can yield both, either or neither.
  if (!unit || !unit->CanDropLoot) return;
  const UnitStats* stats = unit->Stats;
  if (stats && stats->can_drop_consumables) SpawnConsumables(unit);

  // Here x is the chance that an enemy drops gold. From wave index 4 it shrinks by 1.5 points a
  // wave but never below 0.25: with gold_drops at 100, no other bonus and wave index 10, it is 1 *
  // (1 - 0.15) = 0.85.
  float x = static_cast<float>(IntEffect("gold_drops")) * 0.01f;
  if (entityType == EntityType::ENEMY) x += static_cast<float>(IntEffect("enemy_gold_drops")) * 0.01f;
  const float d = static_cast<float>(IntEffect("diff_gold_drops")) * 0.01f;
  if (RunData::GameWave >= 4)
    x = std::max(0.25f, x * (1.0f - static_cast<float>(RunData::GameWave) * 0.015f + d));
  else
    x = x * (1.0f + d);

  // Only enemies have to win this draw; a neutral goes straight on to its gold. On a horde wave
  // the 0.85 above would become 0.425.
  if (entityType == EntityType::ENEMY) {
    const float draw = engine::Random::value();
    if (draw > (m_IsHordeWave ? x * 0.5f : x)) return;
  }

  // Tested once per death, before its coins are added, so a drop of several coins can carry the
  // list past MAX_GOLDS.
  if (static_cast<int>(m_Golds.size()) <= MAX_GOLDS) {
    SpawnGold(unit, entityType);
    return;
  }
  // With the list over its limit no new coin is made: a random live coin takes the whole value and
  // grows to show it. A drop of 2 adds 2 to its Value and 0.1 to each scale axis.
  const int coins = stats ? stats->CoinsDropped : 0;
  PickupBase* coin =
      m_Golds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_Golds.size())))].get();
  if (!coin) return;
  coin->Value += coins;
  const float grow = static_cast<float>(coins) * 0.05f;
  const engine::Vector3 scale = coin->transform()->localScale();
  coin->transform()->SetLocalScale({scale.x + grow, scale.y + grow, scale.z + grow});
}

// Picks where a dropped pickup bounces to: x and y are offset at random and z is kept, so the
// pickup stays in its own plane.
engine::Vector3 MainService::PushBackDestination(engine::Vector3 from) {
  const engine::Vector2 direction = engine::Random::insideUnitCircle();
  const float distance = static_cast<float>(engine::Random::Range(50, 120));
  return {from.x + direction.x * distance, from.y + direction.y * distance, from.z};
}

// Hands out a free pickup from the pool, or makes one from the template. Null means nothing can
// drop, and callers must give up on that drop. Callers also set the position, the picture and the
// list entry.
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
  // Placed in the wave's cache scene so that it is unloaded with it; the active scene serves only
  // when the cache scene is not loaded.
  if (source && source->root())
    copy = engine::Instantiate(source->root(), scene.isLoaded() ? scene : engine::SceneManager::ActiveOrDefault());
  PickupBase* pickup = copy ? copy->GetComponent<PickupBase>() : nullptr;
  if (!pickup) {
    // The copy is already in the scene, so one without a PickupBase has to be removed again.
    if (copy) engine::Destroy(copy);
    // One error per wave is enough; a bad template would otherwise log on every drop.
    if (m_ReportedTemplateWave != RunData::GameWave) {
      m_ReportedTemplateWave = RunData::GameWave;
      engine::Log::Error(engine::Format("MainService: ItemService.PickupTemplate \"{0}\" {1}; nothing drops", path,
                                        source && source->root() ? "holds no PickupBase" : "could not be loaded"));
    }
    return nullptr;
  }
  // Untouchable until it has bounced out and rested.
  if (pickup->BodyCollider) pickup->BodyCollider->SetEnabled(false);
  // Handlers are added only when a pickup is made. A pooled one still carries them, and adding
  // them on reuse would count each collection twice.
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
  // Relies on the null check of Stats in SpawnLoot.
  const UnitStats& stats = *unit->Stats;
  // Luck is a percentage that scales both draws below: a stat_luck of 50 turns a BaseDropChance of
  // 0.02 into 0.03. Units marked always_drop_consumables pass the first draw whatever it gives.
  const float luck = 1.0f + ExtensionsStatic::GetStat("stat_luck") * 0.01f;
  const float draw = engine::Random::value();
  if (!(draw <= luck * stats.BaseDropChance || stats.always_drop_consumables)) return;
  PickupBase* pickup = TakePickup(m_ConsumablePickPool, m_ConsumableScene, false);
  if (!pickup) return;

  // The per-wave count of items dropped is kept at 0: the divisor stays 1.
  const float itemsDroppedDivisor = 1.0f;
  // A guaranteed box stays guaranteed under negative luck: at a stat_luck of -50 the plain product
  // would turn an ItemDropChance of 1 into 0.5.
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
    // Boxes outlive the wave: CleanUpRoom draws them to the player and OnConsumablePickedup queues
    // them. Food left lying is simply put back in the pool.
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
    // Without a working template the remaining coins would fail in the same way, so the drop ends
    // here.
    if (!coin) return;
    coin->InitData();
    float scale = 1.0f;
    // Bonus materials left from earlier waves at most double a coin, and the coin's own former
    // value is what gets spent. With a bonus of 10, a coin worth 1 becomes worth 2 and the bonus
    // falls to 9.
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
    // Drawn per coin: an effect of 30 sends about three coins in ten straight to the player. Being
    // attracted by the player's transform is also what makes OnGoldPickedup credit them to the
    // player.
    if (engine::Random::value() < instant && Player) coin->AttractedBy = Player->transform();
  }
}

// ---- collection ---------------------------------------------------------------------

void MainService::OnGoldPickedup(PickupBase* coin) {
  // Back to the free pool first, then off the live list. The coin is not destroyed, so its Value
  // can still be read below.
  m_GoldPickPool.emplace_back(coin);
  Forget(m_Golds, coin);
  int v = coin->Value;
  // Doubles the amount paid out through v and leaves the coin's own Value alone. Like the healing
  // draw below, this also applies to coins swept up at the wave's end.
  if (engine::Random::value() < static_cast<float>(IntEffect("chance_double_gold")) * 0.01f) {
    coin->Boosted *= 2;
    v *= 2;
  }
  if (engine::Random::value() < static_cast<float>(IntEffect("heal_when_pickup_gold")) * 0.01f)
    EventHelper::DispatchOnHealingEffect(1);
  // The attracting transform tells a real collection from the wave-end sweep: CleanUpRoom clears
  // AttractedBy, so those coins pay bonus materials and bring neither gold nor XP.
  const bool byPlayer = Player && coin->AttractedBy.get() == Player->transform();
  if (!byPlayer) {
    // Materials left lying at a wave's end double the next coins.
    RunData::AddBonusGold(v);
    return;
  }
  LuckyHit("dmg_when_pickup_gold_from_luck");
  RunData::AddGold(v);
  RunData::AddXP(v);
}

void MainService::OnConsumablePickedup(PickupBase* pickup) {
  Forget(m_Consumables, pickup);
  m_ConsumablePickPool.emplace_back(pickup);
  const bool box = pickup->PickupType == PickupType::Box || pickup->PickupType == PickupType::LegendaryBox;
  // The gold for a box is paid when it is picked up, apart from whatever the box itself brings
  // later.
  if (const int g = IntEffect("item_box_gold"); g > 0 && box) RunData::AddGold(g);
  // Only the type is queued, because the pickup itself is already back in the pool and may be
  // reused.
  if (pickup->ToBeProcessedAtEndOfWave) {
    ConsumablesToProcess.push_back(pickup->PickupType);
    PageHooks::ShowBoxTip(static_cast<int>(ConsumablesToProcess.size()),
                          pickup->PickupType == PickupType::LegendaryBox);
  }
}

// ---- level-ups ----------------------------------------------------------------------

void MainService::OnLevelledUp() {
  PlayClip(LevelupClip, 0.0f, true);
  // The new level is queued rather than spent here, so several level-ups in one wave pile up, and
  // the tip shows how many are waiting.
  UpgradesToProcess.push_back(RunData::CurrentLevel);
  PageHooks::ShowLevelUpTip(static_cast<int>(UpgradesToProcess.size()));
  // Maximum health goes up before the healing, so that a player at full health has room for the
  // extra point.
  RunData::AddState("stat_max_hp", 1);
  EventHelper::DispatchOnHealingEffect(1);
}

// ---- the end of a wave ------------------------------------------------------------------

void MainService::OnWaveTimerTimeout() {
  // A wave that ends before the timer runs out must not have the stacking bonuses land after the
  // reset below.
  StopCoroutine("OnFiveSecondsTimerTimeout");
  TempStats::Reset();
  // Decided up front, so that nothing in the payout or clean-up can change the answer between its
  // two uses.
  const bool last = IsLastWave();
  if (const auto* stats = ListEffect<StatEffect>("stats_end_of_wave")) {
    // Walks a copy, since adding a stat may change the effects.
    const std::vector<StatEffect*> effects(stats->begin(), stats->end());
    for (const StatEffect* effect : effects)
      if (effect) RunData::AddState(effect->Key, effect->value);
  }
  if (const auto* conversions = ListEffect<ConvertStatEffect>("convert_stats_end_of_wave")) {
    const std::vector<ConvertStatEffect*> effects(conversions->begin(), conversions->end());
    for (const ConvertStatEffect* effect : effects) {
      if (!effect) continue;
      // The value is the divisor below, so 0 cannot be converted.
      if (effect->value == 0) {
        engine::Log::Warning("MainService: convert_stats_end_of_wave effect for \"" + effect->Key +
                             "\" has value 0; skipped");
        continue;
      }
      const bool fromGold = effect->Key == "materials";
      // Read anew for each effect, so a conversion sees what the earlier ones took or gave.
      const int source = fromGold ? RunData::Gold : static_cast<int>(RunData::GetStat(effect->Key));
      // Counts how many whole lots are converted. With 120 gold, PctConverted 50, value 20 and
      // ToValue 1, half the gold makes 60 / 20 = 3 lots: 60 gold goes and 3 of the target stat
      // comes in.
      const int c = std::max(0, ExtensionsStatic::FloatToInt(effect->PctConverted * 0.01f * static_cast<float>(source) /
                                                             static_cast<float>(effect->value)));
      if (c == 0) break;  // this one and every later one wait for the next wave
      if (fromGold)
        RunData::RemoveGold(c * effect->value);
      else
        RunData::RemoveState(effect->Key, c * effect->value);
      if (effect->ToStat == "materials")
        RunData::AddGold(c * effect->ToValue);
      else
        RunData::AddState(effect->ToStat, c * effect->ToValue);
    }
  }
  // Must come before CleanUpRoom, because the pacifist bonus counts the enemies still alive and
  // the clean-up has the spawner clear the room.
  ManageHarvesting();
  CleanUpRoom(last, false);
  if (last) PlayRandomClip(RunWonSounds, -0.05f, true);
  // Repeated because the payout and the pickups collected during clean-up may have touched the
  // temporary stats since the first reset.
  TempStats::Reset();
}

void MainService::ManageHarvesting() {
  const float h = ExtensionsStatic::GetStat("stat_harvesting");
  const int p = IntEffect("pacifist");
  if (h == 0.0f && p == 0) return;
  int alive = 0;
  // Enemies the spawner took away for performance still count as spared.
  if (SpawnerManager)
    alive = static_cast<int>(SpawnerManager->GetllAllEnemies().size()) + SpawnerManager->EnemiesRemovedForPerf();
  // The effect is a percentage per living enemy: 50 with 30 alive gives 15, or 7 on a horde wave,
  // where half of 15 is cut to a whole number. A harvesting stat of 10 would then pay 25, or 17,
  // as both gold and XP.
  int pacifist = ExtensionsStatic::FloatToInt(static_cast<float>(p * alive) * 0.01f);
  if (m_IsHordeWave) pacifist = static_cast<int>(static_cast<float>(pacifist) * 0.5f);
  const int total = static_cast<int>(h + static_cast<float>(pacifist));
  RunData::AddGold(total);
  RunData::AddXP(total);
  if (TipManager* tips = TipManager::Instance())
    tips->ShowTip(TipType::Harvest, total, Player ? Player->transform()->position() : engine::Vector3{});
  // Growth waits in its own coroutine, so this wave is paid at the old value and the increase
  // counts from the next.
  if (h != 0.0f) StartCoroutine(HarvestingGrowth());
}

engine::Task MainService::HarvestingGrowth() {
  co_await m_HarvestingTimer;
  // Rounds up, so a small positive growth still gives a point: a stat of 30 at 5 percent is 1.5
  // and adds 2. Zero or negative results add nothing.
  const float g = std::ceil(ExtensionsStatic::GetStat("stat_harvesting") *
                            static_cast<float>(IntEffect("harvesting_growth")) * 0.01f);
  if (g >= 1.0f) RunData::AddState("stat_harvesting", static_cast<int>(g));
}

// Ends the room for a won, a lost or an ordinary wave. A loss takes precedence over the last wave,
// so a run is finished as one or the other, never both.
void MainService::CleanUpRoom(bool is_last_wave, bool is_run_lost) {
  GameManager* match = GameManager::Instance();
  if (is_run_lost) {
    if (match) match->GameFinish(false);
    PlayRandomClip(RunLostSounds, -0.05f, true);
  } else if (is_last_wave && match) {
    match->GameFinish(true);
  }
  PlayRandomClip(EndWaveSounds, 0.0f, false);
  // Set before the spawner clears its units, so that deaths caused by the clean-up bring no loot,
  // projectiles or boss finish.
  m_Cleaningup = true;
  if (UIMatchInfor* clock = UIMatchInfor::Instance()) clock->CleaupRoom();
  if (SpawnerManager) SpawnerManager->CleanUpRoom();
  if (Player) Player->CleanUp();

  // Coins fly to the materials counter and become bonus materials there;
  // without the HUD they become bonus materials at once.
  const std::optional<engine::Vector3> counter = PageHooks::AssetsWorldPos();
  // A copy, because Pickup makes OnGoldPickedup erase the coin from m_Golds during the walk.
  const std::vector<engine::Ref<PickupBase>> coins = m_Golds;
  for (const auto& held : coins) {
    PickupBase* coin = held.get();
    if (!coin || coin->Collected()) continue;
    // With no attracting transform, OnGoldPickedup books the coin as bonus materials.
    coin->AttractedBy = nullptr;
    // The bounce's rest would switch the collider back on and let the player take it.
    coin->PushBack = false;
    coin->m_IdleTimeAfterPushedBack = 0.0f;
    if (coin->BodyCollider) coin->BodyCollider->SetEnabled(false);
    if (counter)
      coin->AttractePos = *counter;
    else
      coin->Pickup();
  }
  // Downwards and by index, for the same reason as in OnUpdate: a box collected at once removes
  // itself from this list.
  for (int i = static_cast<int>(m_Consumables.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(m_Consumables.size())) continue;
    PickupBase* pickup = m_Consumables[static_cast<std::size_t>(i)].get();
    if (!pickup) {
      m_Consumables.erase(m_Consumables.begin() + i);
      continue;
    }
    if (pickup->ToBeProcessedAtEndOfWave) {
      if (Player)
        pickup->AttractTo(Player->transform());
      else
        pickup->Pickup();
      // A box drawn to the player stays in the list until it arrives, and OnConsumablePickedup
      // removes it then.
      continue;
    }
    // Leftover food is switched off and pooled without a Pickup call, so it has no effect on the
    // player.
    pickup->Disable();
    m_ConsumablePickPool.emplace_back(pickup);
    m_Consumables.erase(m_Consumables.begin() + i);
  }
}

void MainService::OnEndWaveTimerTimeout() {
  // A lost run or the last wave has been finished by CleanUpRoom already, so no between-wave page
  // opens.
  if (m_IsRunLost || IsLastWave()) return;
  PageHooks::OpenPage();
}

// ---- an enemy's death ---------------------------------------------------------------------

void MainService::OnEnemyDied(Unit* enemy) {
  if (m_Cleaningup || !enemy) return;
  if (dynamic_cast<Boss*>(enemy)) {
    bool counts = true;
    // With double_boss the first kill is only counted; the second gives 2 >= 2 and can finish the
    // run. OnWaveEnter sets the count back to 0.
    if (IntEffect("double_boss") > 0) counts = ++m_NbBossesKilledThisWave >= 2;
    if (counts && IsLastWave()) StartCoroutine(BossKillFinish());
  }
  LuckyHit("dmg_when_death_from_luck");

  const engine::Vector3 at = enemy->transform()->position();
  if (const auto* shots = ListEffect<ProjectileEffect>("projectiles_on_death")) {
    // Walks a copy, because spawning may change the run's effects.
    const std::vector<ProjectileEffect*> effects(shots->begin(), shots->end());
    for (const ProjectileEffect* effect : effects) {
      if (!effect) continue;
      for (int i = 0; i < effect->value; ++i) {
        // Built on first use and kept across deaths until ReloadStats empties the cache, which
        // saves working out weapon stats on every kill.
        auto& stats = m_ProjOnDeathStatCache[i];
        if (!stats) stats = WeaponService::InitRangedStats(effect->WeaponStats, 0, nullptr, nullptr, false);
        // A full circle in radians, so each projectile leaves at its own random heading.
        const float direction = engine::Random::Range(-kPi, kPi);
        WeaponService::ManageSpecialSpawnProjectile(enemy, stats.get(), effect->AutoTargetEnemy, SpawnerManager,
                                                    direction);
      }
    }
  }
  if (const auto* explosions = ListEffect<ItemExplodingEffect>("explode_on_death");
      explosions && !explosions->empty()) {
    // The chances add up to a single draw, and a success makes one blast rather than one per
    // effect: chances of 0.2 and 0.3 give one draw at 0.5, with the damage of both summed.
    float chance = 0.0f;
    for (const ItemExplodingEffect* effect : *explosions)
      if (effect) chance += effect->Chance;
    if (engine::Random::value() <= chance && explosions->front()) {
      ExplodingEffect fresh;
      // Holds a pointer to the local effect above, so it must not be kept beyond this block.
      const std::vector<Effect*> with{&fresh};
      int damage = 0;
      std::unique_ptr<WeaponStats> first;
      for (const ItemExplodingEffect* effect : *explosions) {
        if (!effect) continue;
        auto stats = WeaponService::InitBaseStats(effect->WeaponStats, 0, nullptr, &with, false);
        damage += stats->damage;
        if (!first) first = std::move(stats);
      }
      // Accuracy, critical values and burning come from the front effect alone. If it has no
      // WeaponStats, the stats computed in the loop stand in; they exist because the front effect
      // was checked for null.
      const WeaponStats* base = explosions->front()->WeaponStats;
      const WeaponStats& s = base ? *base : *first;
      WeaponService::Explode(*explosions->front(), {at.x, at.y}, damage, s.accuracy, s.critChance, s.critDamage,
                             s.BurningData, false, nullptr);
    }
  }
  SpawnLoot(enemy, EntityType::ENEMY);
}

engine::Task MainService::BossKillFinish() {
  // Keeps a clock that is about to run out from ending the wave during the short wait below.
  if (UIMatchInfor::GameTimeLeft == 1) UIMatchInfor::GameTimeLeft = 2;
  co_await engine::WaitForSeconds(0.1f);
  // The player may die during the wait; a run already lost must not be turned into a win.
  if (m_IsRunLost) co_return;
  if (GameManager* match = GameManager::Instance()) match->GameFinish(true);
}

// The pair holds a chance in percent and a percentage that scales stat_luck into damage. A missing
// effect, no spawner or no living enemy means no hit; otherwise one random enemy takes it.
void MainService::LuckyHit(const std::string& key) {
  auto pair = ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, key);
  if (!pair) return;
  const EffectPair chance = *pair;
  static const std::vector<Entity*> none;
  // The spawner's reused list: read before anything can change it.
  const std::vector<Entity*>& enemies = SpawnerManager ? SpawnerManager->GetllAllEnemies() : none;
  if (engine::Random::value() < static_cast<float>(chance[0]) * 0.01f && !enemies.empty()) {
    const int damage =
        RunData::GetDmg(std::max(1.0f, static_cast<float>(chance[1]) * 0.01f) * ExtensionsStatic::GetStat("stat_luck"));
    Entity* target = enemies[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(enemies.size())))];
    if (auto* unit = dynamic_cast<Unit*>(target)) unit->TakeDamage(damage, nullptr, true, true, nullptr, 1.0f, false);
  }
}

// ---- death and rebirth -----------------------------------------------------------------------

void MainService::ShowPlayerRebirthPage(std::function<void()> die) {
  ::ADBuyUI* dialog = ADBuyUI.get();
  if (dialog && dialog->IsShow()) return;  // an offer is already open
  if (RunData::RebirthNumber <= 0 || !dialog) {
    // Nothing to offer: the death must still complete.
    if (!dialog && RunData::RebirthNumber > 0)
      engine::Log::Warning("MainService: no ADBuyUI; the rebirth offer is skipped");
    // The caller hands over the rest of the death as a callback, so skipping the offer means
    // running it here.
    if (die) die();
    return;
  }
  // The game stands still while the offer is open. Both ways out, a finished rebirth and a
  // refusal, set the scale back to 1.
  engine::Time::SetTimeScale(0.0f);
  const int need = ClientStaticConfig::Instance.RebirthNeedADCount;
  const int perRun = ClientStaticConfig::Instance.RebirthCount;
  // The ad may end after the service or the dialog is gone, so the callback holds references it
  // can test instead of bare pointers.
  engine::Ref<MainService> self(this);
  engine::Ref<::ADBuyUI> shown(dialog);
  auto success = [self, shown, need, perRun] {
    MainService* service = self.get();
    if (!service) return;
    RunData::RebirthADCount += 1;
    // Each watched ad counts once. With two needed, the first only updates the dialog's text; the
    // second resumes time, spends one rebirth and sets the count back to 0 for the next offer.
    if (RunData::RebirthADCount < need) {
      if (::ADBuyUI* d = shown.get()) d->UpdateADText(need, RunData::RebirthADCount, RunData::RebirthNumber, perRun);
      return;
    }
    engine::Time::SetTimeScale(1.0f);
    RunData::RebirthNumber -= 1;
    RunData::RebirthADCount = 0;
    service->StartCoroutine(service->RebirthSequence());
  };
  auto yes = [success] {
    Reporter::Event("RewardAD_Buy_Rebirth");
    AdMgrHelper::ShowAD(3, success);
  };
  auto no = [die = std::move(die)] {
    engine::Time::SetTimeScale(1.0f);
    if (die) die();
  };
  dialog->InitADData(need, RunData::RebirthADCount, RunData::RebirthNumber, perRun, yes, no);
}

engine::Task MainService::RebirthSequence() {
  if (Player) Player->Rebirth();
  // The dialog stays up until the end of the frame in which the player was revived, and only then
  // is hidden.
  co_await engine::WaitForEndOfFrame{};
  if (::ADBuyUI* dialog = ADBuyUI.get()) dialog->Hide();
}

void MainService::OnPlayerDied(Unit*) {
  // Set before the clean-up, so that a pending BossKillFinish or an end-of-wave event finds the
  // run already lost.
  m_IsRunLost = true;
  CleanUpRoom(false, true);
}

void MainService::PlayClip(const Clip& clip, float volume_mod, bool always) {
  // Clips are optional: an unset one, or a scene without an AudioManager, plays nothing.
  if (!clip) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play2D(clip, volume_mod, 0.0f, always);
}

void MainService::PlayRandomClip(const std::vector<Clip>& clips, float volume_mod, bool always) {
  if (clips.empty()) return;
  PlayClip(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))], volume_mod,
           always);
}

void RegisterMainServiceTypes() {
  // OnFiveSecondsTimerTimeout is registered along with the fields because it is started and
  // stopped by its name as text; a rename has to reach those strings as well.
  ARENA_REGISTER_TYPE(MainService, ARENA_FIELD(SpawnerManager), ARENA_FIELD(ADBuyUI), ARENA_FIELD(LevelupClip),
                      ARENA_FIELD(RunWonSounds), ARENA_FIELD(RunLostSounds), ARENA_FIELD(EndWaveSounds),
                      ARENA_FIELD(GoldSprites), ARENA_FIELD(ConsumableSprite), ARENA_FIELD(Player),
                      ARENA_METHOD(OnFiveSecondsTimerTimeout));
  // Lets the cached instance be dropped when the game scene ends, so that Instance does not return
  // the old scene's service.
  SceneCaches::Register("MainService", &MainService::ClearInstance);
  engine::RegisterReset([] { reportedNoGoldSprites = false; });
}
