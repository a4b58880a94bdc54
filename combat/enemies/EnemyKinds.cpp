/*
 * Adds a trait to the common monster for each kind: boosting or healing others through a trigger
 * zone, gaining speed, shooting back, hatching, releasing enemies on death or turning a ring.
 * Overrides let MonsterController do its part before adding their own effect. Buffer and Pursuer
 * each run a timed coroutine that loops until IsDead and is restarted by Init for a pooled life.
 * In Buffer, zone events fill the list from which that coroutine picks.
 */
#include "combat/enemies/EnemyKinds.h"

#include <algorithm>

#include "combat/audio/AudioManager.h"
#include "combat/enemies/SkeletonChecks.h"
#include "combat/projectiles/Pivot.h"
#include "combat/units/AttackBehavior.h"
#include "combat/units/OnTriggerEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "run_model/content/GameData.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {

// The collider may sit on a child object, so the search goes up through the parents. The result is
// null for a collider that belongs to no monster, and callers must check it.
MonsterController* EnemyOf(engine::Collider2D& collider) {
  return collider.gameObject()->GetComponentInParent<MonsterController>(true);
}

engine::Vector2 FlatPosition(const engine::Component* c) {
  const engine::Vector3 p = c->transform()->position();
  return {p.x, p.y};
}

void PlayAt(const Unit::Clip& clip, const engine::Component* at, float volume_mod, float pitch_rand) {
  if (AudioManager* audio = AudioManager::Instance())
    audio->Play(clip, FlatPosition(at), volume_mod, pitch_rand, false);
}

}  // namespace

// ---- Buffer -------------------------------------------------------------------------------

void Buffer::OnFirstActivation() {
  MonsterController::OnFirstActivation();
  // Activation may come again for a pooled object; the flag keeps the zone's listeners to one
  // pair.
  if (m_ZoneListenersSet) return;
  m_ZoneListenersSet = true;
  if (::OnTriggerEvent* zone = OnTriggerEvent.get()) {
    zone->AddTriggerEnterListener(this, &Buffer::OnBoostZoneBodyEntered);
    zone->AddTriggerExitListener(this, &Buffer::OnBoostZoneBodyExited);
  } else {
    SkeletonChecks::ReportOnce(name() + "/OnTriggerEvent",
                               "Buffer '" + name() + "': no OnTriggerEvent boost zone; it boosts nobody");
  }
}

void Buffer::Init() {
  MonsterController::Init();
  // Die switches the zone off, so each new life has to switch it on again.
  if (::OnTriggerEvent* zone = OnTriggerEvent.get()) zone->SetColliderState(true);
  // A pooled buffer's earlier sequence must not run beside the new one.
  if (m_BoostSequence) StopCoroutine(m_BoostSequence);
  // The sequence takes its first wait from m_WaitSeconds as it starts, here 0.25 s. The 4 s set
  // after the start then applies to the later waits; set before it, the first boost would come
  // late as well.
  m_WaitSeconds = m_WaitSeconds_First;
  m_BoostSequence = StartCoroutine(OnBoostTimerTimeout());
  m_WaitSeconds = m_WaitSeconds_Last;
}

void Buffer::OnBoostZoneBodyEntered(engine::Collider2D& collider) {
  MonsterController* enemy = EnemyOf(collider);
  // Adds one entry for each collider that enters, so an enemy with two colliders can be listed
  // twice.
  if (enemy && !enemy->IsDead) m_EnemiesInZone.emplace_back(enemy);
}

void Buffer::OnBoostZoneBodyExited(engine::Collider2D& collider) {
  MonsterController* enemy = EnemyOf(collider);
  if (!enemy) return;
  auto it = std::find_if(m_EnemiesInZone.begin(), m_EnemiesInZone.end(),
                         [enemy](const engine::Ref<MonsterController>& m) { return m.get() == enemy; });
  // One exit removes one entry. An enemy listed twice stays in the list until its second collider
  // has left too.
  if (it != m_EnemiesInZone.end()) m_EnemiesInZone.erase(it);
}

engine::Task Buffer::OnBoostTimerTimeout() {
  while (!IsDead) {
    co_await engine::WaitForSeconds(m_WaitSeconds);
    // An enemy destroyed while in the zone is no longer there to pick.
    std::erase_if(m_EnemiesInZone, [](const engine::Ref<MonsterController>& m) { return !m; });
    // An empty zone costs the whole wait: an enemy that enters just afterwards is considered only
    // at the next turn.
    if (m_EnemiesInZone.empty()) continue;
    // The upper bound is exclusive: with 3 entries the index is 0, 1 or 2. An enemy listed twice
    // is twice as likely to be picked.
    const int index = engine::Random::Range(0, static_cast<int>(m_EnemiesInZone.size()));
    MonsterController* enemy = m_EnemiesInZone[index].get();
    // Enemies can die after they entered, so the pick is checked again. An unfit pick uses up the
    // turn; no other enemy is tried until the next wait is over.
    if (!enemy || enemy->IsDead || !enemy->TheEnemyCanBeBoosted()) continue;
    enemy->UpdateStats(HpBoost, DamageBoost, SpeedBoost);
    EventHelper::DispatchOnStatsBoosted(enemy);
    EventHelper::DispatchOnStatsBoosted(this);
    PlayAt(BoostSound, this, 0.0f, 0.2f);
    enemy->SetBoosted();
  }
}

void Buffer::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  MonsterController::Die(knockback_vector, isClearUp);
  if (::OnTriggerEvent* zone = OnTriggerEvent.get()) zone->SetColliderState(false);
  // The sequence may still be waiting at this point. When it wakes it finds nobody to boost, and
  // IsDead then ends its loop. Clearing after the zone is off also drops whatever was listed up to
  // that moment.
  m_EnemiesInZone.clear();
}

// ---- HealerEnemy --------------------------------------------------------------------------

void HealerEnemy::Init() {
  MonsterController::Init();
  // Added in every life and removed in Die, unlike Buffer's listeners, which stay on.
  if (::OnTriggerEvent* zone = OnTriggerEvent.get())
    zone->AddTriggerEnterListener(this, &HealerEnemy::OnBoostZoneBodyEntered);
  else
    SkeletonChecks::ReportOnce(name() + "/OnTriggerEvent",
                               "HealerEnemy '" + name() + "': no OnTriggerEvent heal zone; it heals nobody");
}

void HealerEnemy::OnBoostZoneBodyEntered(engine::Collider2D& collider) {
  MonsterController* m = EnemyOf(collider);
  // A dying enemy is past healing.
  if (!m || IsDead || m->IsDead || m->CurrentStats.health >= m->MaxStats.health) return;
  PlayAt(HealSound, this, -0.1f, 0.2f);
  // With Heal 100, an increase of 10 and GameWave 5, an enemy at 40 health comes to 190; if its
  // maximum is 150, the next line stops it there.
  const float healed =
      Heal + HealIncreaseEachWave * static_cast<float>(RunData::GameWave) + static_cast<float>(m->CurrentStats.health);
  m->CurrentStats.health = static_cast<int>(std::min(healed, static_cast<float>(m->MaxStats.health)));
  // The event goes out for the healer as well as for the healed enemy.
  EventHelper::DispatchOnHealed(this);
  EventHelper::DispatchOnHealed(m);
}

void HealerEnemy::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  MonsterController::Die(knockback_vector, isClearUp);
  if (::OnTriggerEvent* zone = OnTriggerEvent.get())
    zone->RemoveTriggerEnterListener(this, &HealerEnemy::OnBoostZoneBodyEntered);
}

// ---- Pursuer ------------------------------------------------------------------------------

void Pursuer::Init() {
  MonsterController::Init();
  // The count and the bonus speed are cleared together, here and in OnHitSomething. Were only the
  // bonus cleared, the old count would still use up the allowance of boosts.
  nb_times_boosted = 0.0f;
  BonusSpeed = 0;
  if (m_BoostSequence) StopCoroutine(m_BoostSequence);
  m_BoostSequence = StartCoroutine(OnBoostimerTimeout());
}

engine::Task Pursuer::OnBoostimerTimeout() {
  while (!IsDead) {
    co_await engine::WaitForSeconds(m_WaitSeconds);
    // At the limit the loop goes on waiting instead of ending, because a hit sets the count back
    // to 0 and boosts must then resume. With the default values the bonus stops at 10 x 45 = 450.
    // IsDead is tested again because the enemy may have died during the wait.
    if (nb_times_boosted >= static_cast<float>(MaxSpeedBoosts) || IsDead) continue;
    BonusSpeed += SpeedOnBoost;
    nb_times_boosted += 1.0f;
    EventHelper::DispatchOnStatsBoosted(this);
    PlayAt(SpeedBoostSound, this, -0.1f, 0.2f);
  }
}

void Pursuer::OnHitSomething(Unit* hit) {
  MonsterController::OnHitSomething(hit);
  nb_times_boosted = 0.0f;
  BonusSpeed = 0;
}

// ---- Fly ----------------------------------------------------------------------------------

void Fly::OnHurt() {
  MonsterController::OnHurt();
  // The killing hit also reaches here: a fly that fell does not shoot back.
  if (IsDead) return;
  // With ProjChance 0.25, about one hurt in four is answered by a shot; with 0, none is.
  const float r = engine::Random::value();
  if (r < ProjChance)
    if (AttackBehavior* attack = CurrentAttackBehavior()) attack->Shoot();
}

// ---- SlasherEgg ---------------------------------------------------------------------------

void SlasherEgg::OnAttackBehaviorWantedToSpawnAnEnemy(UnitStats* unit, engine::Vector2 at_position) {
  // The base call comes first, so the new enemy is placed while the egg is still alive. The egg
  // then dies an ordinary death, without knockback and not as a clear-up.
  MonsterController::OnAttackBehaviorWantedToSpawnAnEnemy(unit, at_position);
  Die(engine::Vector2::zero(), false);
}

// ---- SpawnerEnemy -------------------------------------------------------------------------

MonsterSettings* SpawnerEnemy::m_EnemyToSpawn() {
  if (m_LookedUp) return _EnemyToSpawn;
  // Set before the search, so a name that was not found is not looked up again at the next call.
  m_LookedUp = true;
  if (GameData* data = GameData::Instance()) _EnemyToSpawn = data->FindMonster(EnemyToSpawnName);
  if (!_EnemyToSpawn)
    SkeletonChecks::ReportOnce("spawner/" + EnemyToSpawnName, "SpawnerEnemy '" + name() + "': EnemyToSpawnName '" +
                                                                  EnemyToSpawnName +
                                                                  "' names no monster; it releases nothing");
  return _EnemyToSpawn;
}

void SpawnerEnemy::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  // Dying twice (killed, then cleared while its death plays) releases once.
  const bool wasDead = IsDead;
  // Taken before the base Die, so the release is centred on where the enemy fell, whatever its
  // death does to the object.
  const engine::Vector2 at = FlatPosition(this);
  MonsterController::Die(knockback_vector, isClearUp);
  // Clearing the field releases nobody; otherwise it would fill up again with new enemies.
  if (wasDead || isClearUp) return;
  MonsterSettings* monster = m_EnemyToSpawn();
  if (!monster || !monster->Settings) return;
  // Each enemy gets its own random point, so the three do not share one spot by design.
  for (int i = 0; i < SPAWN_COUNT; ++i)
    OnAttackBehaviorWantedToSpawnAnEnemy(monster->Settings, ExtensionsStatic::GetRandPosInArea(at, 200.0f, 64));
}

// ---- CorruptedTree ------------------------------------------------------------------------

void CorruptedTree::OnUpdate() {
  MonsterController::OnUpdate();
  // The ring gets its time from its owner's update, so it turns at the same rate whatever the
  // frame rate.
  if (::Pivot* pivot = Pivot.get()) pivot->OnUpdate(engine::Time::deltaTime());
}

// Each kind describes the common monster fields first and then adds its own, if it has any.
void RegisterEnemyKindsTypes() {
  ARENA_REGISTER_TYPE(Buffer, MonsterController::DescribeMonster(b), ARENA_FIELD(BoostSound),
                      ARENA_FIELD(OnTriggerEvent), ARENA_FIELD(HpBoost), ARENA_FIELD(DamageBoost),
                      ARENA_FIELD(SpeedBoost), ARENA_METHOD(OnBoostTimerTimeout));
  ARENA_REGISTER_TYPE(HealerEnemy, MonsterController::DescribeMonster(b), ARENA_FIELD(HealSound), ARENA_FIELD(Heal),
                      ARENA_FIELD(HealIncreaseEachWave), ARENA_FIELD(OnTriggerEvent));
  ARENA_REGISTER_TYPE(Pursuer, MonsterController::DescribeMonster(b), ARENA_FIELD(SpeedBoostSound),
                      ARENA_FIELD(MaxSpeedBoosts), ARENA_FIELD(SpeedOnBoost), ARENA_METHOD(OnBoostimerTimeout));
  ARENA_REGISTER_TYPE(Fly, MonsterController::DescribeMonster(b), ARENA_FIELD(ProjChance));
  ARENA_REGISTER_TYPE(SlasherEgg, MonsterController::DescribeMonster(b));
  ARENA_REGISTER_TYPE(SpawnerEnemy, MonsterController::DescribeMonster(b), ARENA_FIELD(EnemyToSpawnName));
  ARENA_REGISTER_TYPE(CorruptedTree, MonsterController::DescribeMonster(b), ARENA_FIELD(Pivot));
  ARENA_REGISTER_TYPE(TentacleEnemy, MonsterController::DescribeMonster(b));
}
