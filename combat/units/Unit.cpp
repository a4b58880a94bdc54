/*
 * Runs the combat life of a unit: stats, movement, hits, burning and death. Awake finds the parts,
 * and Init clears what a pooled unit kept from its last life. A hit enters through
 * OnHurtBoxAreaEntered, goes on to TakeDamage and perhaps ApplyBurning, and ends in Die when
 * health runs out. Burn ticks reach the same TakeDamage from a named coroutine. Movement,
 * knockback and the decaying speed bonus meet in OnUpdate, which sets one velocity on the
 * rigidbody.
 */
#include "combat/units/Unit.h"

#include <algorithm>
#include <string>

#include "combat/audio/AudioManager.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/units/BurningParticles.h"
#include "combat/units/FiredProjectile.h"
#include "combat/units/HitBox.h"
#include "combat/units/HurtBox.h"
#include "combat/units/MovementBehavior.h"
#include "combat/units/ProjectilesOnHit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/task/Scheduler.h"
#include "engine/time/Time.h"
#include "run_model/content/GameData.h"
#include "run_model/content/ProgressData.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/WeaponService.h"

namespace {

// Reads the run's effects at every call, so a changed effect counts from the next call on.
int IntEffect(const std::string& key) { return ExtensionsStatic::GetEffect<int>(RunData::Effects, key); }

// Every enemy asks; the missing catalogue is told once.
bool reportedNoProgressData = false;

// The run's enemy scaling; the neutral record when the catalogue is missing.
EnemyScaling CurrentEnemyScaling() {
  if (ProgressData* progress = ProgressData::Instance()) return progress->EnemyScaling;
  if (!reportedNoProgressData) {
    reportedNoProgressData = true;
    engine::Log::Error("Unit: no ProgressData (" + ProgressData::Path() + "); enemies take unscaled health");
  }
  return EnemyScaling{};
}

}  // namespace

engine::Rigidbody2D* Unit::Rigidbody() const { return m_Rigidbody.get(); }
engine::Collider2D* Unit::BodyCollider() const { return m_BodyCollider.get(); }
HurtBox* Unit::GetHurtBox() const { return m_HurtBox.get(); }
BurningParticles* Unit::GetBurningParticles() const { return m_BurningParticles.get(); }
MovementBehavior* Unit::MovementSource() const { return m_CurrentMoveMentBehavior.get(); }

void Unit::Awake() {
  Entity::Awake();
  engine::GameObject* go = gameObject();
  m_Rigidbody = go->GetComponentInChildren<engine::Rigidbody2D>();
  // Looked up before the burning visual is attached below, so that the visual's spread collider
  // cannot be taken for the body.
  m_BodyCollider = go->GetComponentInChildren<engine::Collider2D>();
  m_CurrentMoveMentBehavior = go->GetComponentInChildren<MovementBehavior>();
  m_HurtBox = go->GetComponentInChildren<HurtBox>();

  GameData* data = GameData::Instance();
  if (!data || data->BurningParticles.empty()) {
    engine::Log::Error("Unit '" + name() + "': no burning visual in the game data; the unit shows no burns");
  } else if (auto burning = engine::Template::Load(data->BurningParticles)) {
    // The copy hangs below this unit because BurningParticles::Owner climbs from its parent to
    // find the unit it must not feed.
    engine::GameObject* copy = engine::Instantiate(burning->root(), go->transform());
    m_BurningParticles = copy ? copy->GetComponent<BurningParticles>() : nullptr;
    if (!m_BurningParticles)
      engine::Log::Error("Unit '" + name() + "': the burning visual '" + data->BurningParticles +
                         "' has no BurningParticles");
  }

  // Subscribed here and not in Init, since Init runs again for every life and would add the
  // listeners once more each time.
  if (EffectPoolManager* pools = EffectPoolManager::Instance())
    OnTookDamage.Add(pools, &EffectPoolManager::OnUnitTookDamage);
  if (TipManager* tips = TipManager::Instance()) OnTookDamage.Add(tips, &TipManager::OnUnitTookDamage);
}

// Stats must be set before this call, because the random speed offset is drawn from it. The
// colliders and CanMove are switched back on here after Die switched them off.
void Unit::Init() {
  Entity::Init();
  m_DecayingBonusSpeed = 0.0f;
  if (HurtBox* hurtBox = m_HurtBox.get()) hurtBox->EnableCollider();
  CanDropLoot = true;
  if (BurningParticles* burning = m_BurningParticles.get()) burning->InitData();
  CanMove = true;
  if (engine::Collider2D* body = m_BodyCollider.get()) body->SetEnabled(true);
  // A constant key: the lookup takes a string, and a literal would build one per spawn.
  static const std::string kBurningCooldownReduction = "burning_cooldown_reduction";
  int cooldownReduction = IntEffect(kBurningCooldownReduction);
  // Seconds between burn ticks: no reduction gives 0.5, a reduction of 40 gives 0.3, and 90 would
  // give 0.05 but is held at 0.1.
  m_BurningTimerRate = std::max(0.1f, (1.0f - static_cast<float>(cooldownReduction) * 0.01f) * 0.5f);
  m_BurningTimer = m_BurningTimerRate;
  int r = Stats ? std::max(0, Stats->SpeedRandomization) : 0;
  // Drawn once per life and added to the speed in GetMoveInput, so units of one kind move at
  // slightly different speeds.
  m_SpeedRandValue = engine::Random::Range(-r, r);

  // A pooled unit starts a new life: nothing of the last one carries over.
  // A burn kept from before would make the next fire merge into it and start
  // no burn timer, so the unit could never burn again.
  StopCoroutine("BurningTimer");
  BurningData.reset();
  MoveLocked = false;
  BonusSpeed = 0;
  m_KnockbackVector = engine::Vector2::zero();
  m_FlashTime = 0.0f;
  CurrentMovement = engine::Vector2::zero();
}

// The order matters: the asset fills MaxStats, the scaled health replaces the plain one,
// CurrentStats takes the result, and ResetStats then works out damage, speed and armour.
void Unit::InitCurrentStats() {
  if (!Stats) {
    engine::Log::Error("Unit '" + name() + "': no stats asset; stats left as they were");
    return;
  }
  MaxStats.Copy_State(*Stats);
  const float w = static_cast<float>(RunData::GameWave);
  const float s = static_cast<float>(IntEffect("enemy_strength"));
  const float health = Stats->HealthIncreaseEachWave * w + static_cast<float>(Stats->Health);
  // With health 10, 2 more per wave, wave 5, enemy_strength 25 and a scaling of 1.0 this is 20 *
  // 1.25 = 25. The two factors are added, not multiplied.
  MaxStats.health = ExtensionsStatic::FloatToInt(health * (s * 0.01f + CurrentEnemyScaling().Health));
  CurrentStats.Copy(MaxStats, false);
  ResetStats(0.0f, 0.0f, 0.0f);
}

// Starts from the asset at every call, so coefficients of earlier calls do not pile up. Health is
// left alone.
void Unit::ResetStats(float dmg_coef, float speed_coef, float armor_coef) {
  if (!Stats) {
    engine::Log::Error("Unit '" + name() + "': no stats asset; stats left as they were");
    return;
  }
  const float w = static_cast<float>(RunData::GameWave);
  const float s = static_cast<float>(IntEffect("enemy_strength"));
  const float v = static_cast<float>(IntEffect("enemy_speed"));
  const float damage = Stats->DamageIncreaseEachWave * w + static_cast<float>(Stats->Damage);
  CurrentStats.damage = ExtensionsStatic::FloatToInt((1.0f + s * 0.01f) * ((1.0f + dmg_coef) * damage));
  const float speed = static_cast<float>(Stats->Speed);
  // A speed of 200 with enemy_speed 10 becomes 220, and a speed_coef of 0.5 raises that to 330.
  CurrentStats.speed = ExtensionsStatic::FloatToInt((1.0f + speed_coef) * (v * 0.01f * speed + speed));
  const float armor = Stats->ArmorIncreaseEachWave * w + static_cast<float>(Stats->Armor);
  CurrentStats.armor = ExtensionsStatic::FloatToInt((1.0f + armor_coef) * armor);
  MaxStats.speed = CurrentStats.speed;
  MaxStats.damage = CurrentStats.damage;
  MaxStats.armor = CurrentStats.armor;
  MaxStats.dodge = CurrentStats.dodge;
}

// Needs the MaxStats.health that InitCurrentStats worked out, since ResetStats does not supply it.
void Unit::UpdateStats(float hp_coef, float damage_coef, float speed_coef) {
  // The factor is made whole first: 1.5 doubles, 0.25 only heals to full.
  CurrentStats.health = MaxStats.health * ExtensionsStatic::FloatToInt(1.0f + hp_coef);
  ResetStats(damage_coef, speed_coef, 0.0f);
}

void Unit::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  Flash(dt);
  if (BurningParticles* burning = m_BurningParticles.get()) burning->OnUpdate();
  if (CanMove) {
    engine::Vector3 movement = GetMovement();
    CurrentMovement = {movement.x, movement.y};
  } else {
    CurrentMovement = engine::Vector2::zero();
  }
  // Knockback is subtracted, so the unit is pushed against the stored vector. This frame uses the
  // vector as it stood before the next line takes a tenth off it.
  const engine::Vector2 velocity = GetMoveInput() - GetKnockBackValue();
  m_KnockbackVector = engine::Vector2::Lerp(m_KnockbackVector, engine::Vector2::zero(), 0.1f);
  if (engine::Rigidbody2D* body = m_Rigidbody.get()) body->SetVelocity(velocity);
  UpdateAnimation(CurrentMovement);
  // Not clamped at zero: a slow may end by alternating about zero by less
  // than one step.
  if (m_DecayingBonusSpeed > 0.0f)
    m_DecayingBonusSpeed -= dt * 60.0f;
  else if (m_DecayingBonusSpeed < 0.0f)
    m_DecayingBonusSpeed += dt * 60.0f;
}

engine::Vector3 Unit::GetMovement() {
  // A locked unit keeps its last direction instead of asking its movement source.
  if (MoveLocked) return CurrentMovement;
  if (MovementBehavior* source = m_CurrentMoveMentBehavior.get()) return source->GetMovement();
  return engine::Vector3{};
}

// Only the direction of CurrentMovement counts, the length comes from the summed speeds. The floor
// at zero lets a slow stop the unit but not turn it round: speed 200 with a bonus of -250 gives 0.
engine::Vector2 Unit::GetMoveInput() const {
  const float speed = m_DecayingBonusSpeed + static_cast<float>(CurrentStats.speed) + static_cast<float>(BonusSpeed) +
                      static_cast<float>(m_SpeedRandValue);
  return CurrentMovement.normalized() * std::max(0.0f, speed);
}

engine::Vector2 Unit::GetKnockBackValue() const {
  const float resistance = Stats ? Stats->knockback_resistance : 0.0f;
  // The stored vector is scaled by 100 at no resistance, by 80 at 0.2 and by 0 at 1, where the
  // unit cannot be pushed.
  return m_KnockbackVector * (100.0f - resistance * 100.0f);
}

// The bonus is replaced in each case, never summed. At speed 400 the limit is -320: a first slow
// of -250 is stored whole, and a second one arriving while it still runs leaves -12.5. A bonus
// already below the limit goes to 0.
void Unit::AddDecayingSpeed(float value) {
  const float speed = static_cast<float>(CurrentStats.speed);
  if (m_DecayingBonusSpeed < speed * -0.8f)
    m_DecayingBonusSpeed = 0.0f;
  else if (m_DecayingBonusSpeed < 0.0f)
    m_DecayingBonusSpeed = value * 0.05f;
  else
    m_DecayingBonusSpeed = value;
}

// IsDead is set first by the base. The burn record and its timer are not touched here; later ticks
// are stopped by the IsDead check in TakeDamage.
void Unit::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  Entity::Die(knockback_vector, isClearUp);
  BurningParticles* burning = m_BurningParticles.get();
  if (burning) burning->StopEmitting();
  m_KnockbackVector = knockback_vector;
  if (engine::Collider2D* body = m_BodyCollider.get()) body->SetEnabled(false);
  CanMove = false;
  if (HurtBox* hurtBox = m_HurtBox.get()) hurtBox->DisableCollider();
  if (burning) burning->DeactivateSpread();
}

void Unit::DeactivateBurningSpread() {
  if (BurningParticles* burning = m_BurningParticles.get()) {
    burning->StopEmitting();
    burning->DeactivateSpread();
  }
}

int Unit::GetDamageValue(int damagevalue, bool armor_applied, bool) {
  // Armour cannot bring a hit below 1: damage 5 against armour 8 still does 1. Negative armour
  // adds to the damage.
  return armor_applied ? std::max(1, damagevalue - CurrentStats.armor) : damagevalue;
}

void Unit::OnHurtBoxAreaEntered(HitBox* hit) {
  if (!hit) return;
  // An ignored unit leaves at once, so the hit box is not even notified of the touch.
  for (const auto& ignored : hit->IgnoredObjects)
    if (ignored.get() == this) return;

  if (hit->Deals_damage) {
    const int d = hit->Damage;
    const engine::Vector3 position = transform()->position();
    bool exploded = false;
    // Every exploding effect rolls on its own; an exploded touch deals no
    // direct damage, the explosion's own hit box does.
    for (Effect* effect : hit->Effects) {
      auto* exploding = dynamic_cast<ExplodingEffect*>(effect);
      if (!exploding) continue;
      if (engine::Random::value() < exploding->Chance) {
        WeaponService::Explode(*exploding, {position.x, position.y}, hit->Damage, hit->accuracy, hit->Crit_chance,
                               hit->Crit_damage, hit->Burning_data, hit->is_healing, nullptr);
        exploded = true;
      }
    }
    if (!exploded) {
      TakeDamage(d, hit, true, true, nullptr, 1.0f, false);
      // The burn is rolled apart from the damage, so a dodged hit can still set the unit alight.
      // If the hit killed it, ApplyBurning turns the burn away.
      if (hit->Burning_data) {
        const ::BurningData burn = *hit->Burning_data;
        if (engine::Random::value() < burn.Chance && !hit->is_healing) ApplyBurning(burn);
      }
    }
    if (hit->ProjectilesOnHit) {
      // The extra shared pointer keeps the payload alive through the loop, even if the hit box is
      // given another one meanwhile.
      const std::shared_ptr<::ProjectilesOnHit> payload = hit->ProjectilesOnHit;
      for (int i = 0; i < payload->Number; ++i) {
        Projectile* projectile = WeaponService::ManageSpecialSpawnProjectile(
            this, payload->WeaponData.get(), payload->AutoTargetEnemy, EntitySpawnerRef, 0.0f);
        // The projectile starts from this unit, which its hit box could otherwise strike straight
        // away.
        if (projectile && FiredProjectile::SetIgnoredObjects)
          FiredProjectile::SetIgnoredObjects(projectile, {engine::Ref<Unit>(this)});
      }
    }
    OnHurt();
  }
  // Sent last and for every touch not ignored, including dodged, deadly and harmless ones; the
  // wandering bot's slow depends on it.
  hit->HitSomething(this);
}

// Returns the health really taken, 0 for a dodge or a dead unit. Without a hit box there is no
// knockback and no critical hit, as for burn ticks.
int Unit::TakeDamage(int value, HitBox* hitbox, bool dodgeable, bool armor_applied, Clip custom_sound,
                     float base_effect_scale, bool) {
  if (IsDead) return 0;

  engine::Vector2 direction;
  float amount = 0.0f, critChance = 0.0f, critFactor = 0.0f;
  if (hitbox) {
    direction = hitbox->Knockback_direction;
    amount = hitbox->Knockback_amount;
    critChance = hitbox->Crit_chance;
    critFactor = hitbox->Crit_damage;
  }

  int damage = GetDamageValue(value, armor_applied, false);
  bool dodged = false;
  if (dodgeable) {
    const float r = engine::Random::value();
    // The cap is a percentage: a dodge of 0.8 under a cap of 60 counts as 0.6.
    dodged = r < std::min(CurrentStats.dodge, static_cast<float>(IntEffect("dodge_cap")) * 0.01f);
  }
  // A charge is spent only when the roll has not dodged already, and it also stops damage that is
  // not dodgeable.
  if (!dodged && m_HitProtection >= 1) {
    --m_HitProtection;
    dodged = true;
  }

  bool critical = false;
  UnitHitSoundType kind = UnitHitSoundType::DODGE;
  if (dodged) {
    damage = 0;
  } else {
    m_FlashTime = FLASHTIME;
    if (damage != 0) {
      if (engine::Random::value() < critChance) {
        critical = true;
        // Armour always applies to a critical hit, on the raw value.
        damage = GetDamageValue(ExtensionsStatic::FloatToInt(critFactor * static_cast<float>(value)), true, true);
        if (hitbox) hitbox->CriticallyHitSomething(this);
        kind = UnitHitSoundType::CRIT;
      } else {
        kind = UnitHitSoundType::HURT;
      }
    }
  }

  if (AudioManager* audio = AudioManager::Instance()) {
    const engine::Vector3 position = transform()->position();
    audio->PlayUnitHitSound(custom_sound ? UnitHitSoundType::CUSTOM : kind, {position.x, position.y}, 0.0f, 0.2f,
                            always_play_hurt_sound, custom_sound, IsPlayerUnit());
  }

  // Must be taken before health changes: 30 damage on 12 health returns 12, while OnTookDamage
  // still reports 30.
  const int result = std::clamp(damage, 0, std::max(0, CurrentStats.health));
  CurrentStats.health = std::max(0, CurrentStats.health - damage);
  // Replaces a knockback still running instead of adding to it, so a hit without a hit box ends
  // it.
  m_KnockbackVector = direction * amount;
  OnHealthUpdate.Invoke(static_cast<float>(CurrentStats.health), static_cast<float>(MaxStats.health));

  HitType hitType = HitType::NORMAL;
  if (CurrentStats.health <= 0) {
    // The hit box hears of the kill while IsDead is still false; Die sets it on the next line.
    if (hitbox) hitbox->KilledSomething(this);
    Die(direction * std::max(amount, MIN_DEATH_KNOCKBACK_AMOUNT), false);
    if (critical) {
      int materials = 0;
      // Each matching effect, from the run and from the hit box, rolls on its own for one
      // material; a value of 30 pays out in about 30 of 100 critical kills.
      if (auto members = ExtensionsStatic::GetEffect<EffectList<StatEffect>>(RunData::Effects, "gold_on_crit_kill"))
        for (StatEffect* member : *members)
          if (member && engine::Random::value() <= static_cast<float>(member->value) * 0.01f) ++materials;
      if (hitbox)
        for (Effect* effect : hitbox->Effects)
          if (effect && effect->Key == "gold_on_crit_kill" &&
              engine::Random::value() <= static_cast<float>(effect->value) * 0.01f)
            ++materials;
      if (materials >= 1) {
        RunData::AddGold(materials);
        hitType = HitType::GOLD_ON_CRIT_KILL;
      }
    }
  }

  // Raised for dodges too, with damage 0, and after Die, so listeners see the final state of the
  // unit.
  OnTookDamage.Invoke(this, damage, engine::Vector3{direction.x, direction.y, 0.0f}, amount, critical,
                      base_effect_scale, hitType);
  return result;
}

void Unit::ApplyBurning(const ::BurningData& burning_data) {
  // A corpse takes no fire: the hit that killed it would otherwise light its
  // flames and its spread again for the whole death animation.
  if (IsDead) return;
  BurningParticles* burning = m_BurningParticles.get();
  // Set before any colour change, because UpdateColor and StartEmitting read the kind from this
  // record. It holds the newest burn unmerged, and that is what spreads to neighbours.
  if (burning) burning->BurningData = burning_data.Clone();
  if (BurningData) {
    // Merge: the stronger burn shows its kind; every value keeps the larger.
    if (BurningData->Damage < burning_data.Damage) {
      // Compared before the damage is merged below. A burn of damage 3 and duration 5 that meets
      // one of 5 and 2 ends as 5 and 5 with the new kind.
      BurningData->BurningType = burning_data.BurningType;
      if (burning) burning->UpdateColor();
    }
    BurningData->Chance = std::max(BurningData->Chance, burning_data.Chance);
    BurningData->Damage = std::max(BurningData->Damage, burning_data.Damage);
    BurningData->Duration = std::max(BurningData->Duration, burning_data.Duration);
    BurningData->Spread = std::max(BurningData->Spread, burning_data.Spread);
  } else {
    if (AudioManager* audio = AudioManager::Instance()) {
      const engine::Vector3 position = transform()->position();
      audio->PlayUnitHitSound(UnitHitSoundType::BURN, {position.x, position.y}, 0.0f, 0.2f, always_play_hurt_sound,
                              nullptr, false);
    }
    if (burning) burning->StartEmitting();
    BurningData = burning_data.Clone();
    // Started by name so that it can be stopped by name from every derived class.
    if (gameObject()->activeInHierarchy()) engine::Scheduler::Start(this, BurningTimer(), "BurningTimer");
  }
  // Checked after the merge, so a burn without spread keeps the trigger on if the earlier one
  // still has some.
  if (burning && BurningData->Spread >= 1) burning->ActivateSpread();
}

engine::Task Unit::BurningTimer() {
  for (;;) {
    // The wait comes first, so the first tick lands one interval after ignition. A merged burn
    // does not restart the wait.
    co_await engine::WaitForSeconds(m_BurningTimer);
    OnBurningTimerTimeout();
  }
}

void Unit::OnBurningTimerTimeout() {
  if (!BurningData) return;
  Clip clip;
  if (AudioManager* audio = AudioManager::Instance(); audio && !audio->burn_sounds.empty())
    clip = audio->burn_sounds[engine::Random::Range(0, static_cast<int>(audio->burn_sounds.size()))];
  // Burn ticks pass by armour and the dodge roll, and bring their own sound when one is found.
  TakeDamage(ExtensionsStatic::FloatToInt(BurningData->Damage), nullptr, false, false, clip, 0.1f, false);
  // Listeners called by TakeDamage may have cleared the record, so it is checked again before use.
  if (!BurningData) return;
  // Duration counts ticks, not seconds: 3 at the unreduced interval of 0.5 burns out after 1.5
  // seconds.
  BurningData->Duration -= 1;
  BurningParticles* burning = m_BurningParticles.get();
  if (BurningData->Duration <= 0) {
    StopCoroutine("BurningTimer");
    BurningData.reset();
    if (burning) {
      burning->StopEmitting();
      burning->DeactivateSpread();
    }
  } else if (BurningData->Spread <= 0 && burning) {
    burning->DeactivateSpread();
  }
}

void RegisterUnitTypes() {
  ARENA_REGISTER_TYPE(Unit, Unit::DescribeUnit(b));
  // The flag outlives single units, so a reset clears it and a missing catalogue is reported
  // again.
  engine::RegisterReset([] { reportedNoProgressData = false; });
}
