/*
 * Runs one weapon through a wave: binds it to a card, aims it, fires it and answers for its hits
 * and kills. Awake wires the child parts, the range trigger and the hit box; WeaponEnable then
 * fills CurrentStats, without which the update calls return at once. The range callbacks maintain
 * m_TargetInRange, and each physics step outside an attack picks the nearest unit from it, turns
 * toward that unit and lets ShouldShoot decide whether to fire. While m_IsShooting is set, no new
 * target is picked and the cooldown stands still.
 */
#include "combat/weapons/WeaponBase.h"

#include <algorithm>
#include <cmath>

#include "combat/units/HitBox.h"
#include "combat/units/OnTriggerEvent.h"
#include "combat/units/ProjectilesOnHit.h"
#include "combat/units/Unit.h"
#include "combat/weapons/WeaponHolder.h"
#include "combat/weapons/WeaponShootingBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/combat_effects/ProjectilesOnHitEffect.h"
#include "run_model/content/GameData.h"
#include "run_model/effects/GainStatEveryKilledEnemiesEffect.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/WeaponService.h"

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A null root gives null, so a lookup needs no check beforehand.
engine::Transform* Child(engine::Transform* root, std::string_view path) { return root ? root->Find(path) : nullptr; }

}  // namespace

Unit* WeaponBase::Player() const { return m_Player.get(); }
// A cross-cast from Unit to an interface that a unit need not implement; null when Awake found no
// carrier, so callers check the result.
WeaponHolder* WeaponBase::Holder() const { return dynamic_cast<WeaponHolder*>(m_Player.get()); }
Unit* WeaponBase::CurrentTarget() const { return m_CurrentTarget.get(); }

// Leaves out references whose unit has been destroyed. The raw pointers last only as long as the
// units do, so they should not be kept.
std::vector<Unit*> WeaponBase::TargetsInRange() const {
  std::vector<Unit*> alive;
  for (const auto& unit : m_TargetInRange)
    if (unit) alive.push_back(unit.get());
  return alive;
}

float WeaponBase::LocalAngle() const { return m_Transform ? m_Transform->localEulerZ() : 0.0f; }

void WeaponBase::Awake() {
  m_Transform = transform();
  // The nearest unit above that carries weapons.
  for (engine::Transform* t = transform()->parent(); t && !m_Player; t = t->parent()) {
    // A unit that is not also a WeaponHolder is passed over and the climb goes on.
    Unit* unit = t->GetComponent<Unit>();
    if (unit && dynamic_cast<WeaponHolder*>(unit)) m_Player = unit;
  }
  // A template field cannot name a bare transform: the children of these names serve.
  if (!weaponSprite)
    if (engine::Transform* t = Child(transform(), "Sprite")) weaponSprite = t->GetComponent<engine::SpriteRenderer>();
  if (!Muzzle) Muzzle = Child(transform(), "Sprite/Muzzle");
  if (!Attach) Attach = Child(transform(), "Attach");
  // The muzzle's particle effects, in child order.
  if (WeaponMuzzleParticles.empty())
    if (engine::Transform* muzzle = Muzzle.get())
      for (int i = 0; i < muzzle->childCount(); ++i)
        if (auto* effect = muzzle->GetChild(i)->GetComponent<engine::ParticleSystem>())
          WeaponMuzzleParticles.emplace_back(effect);
  // Init comes after the lookups above because the behaviour takes its transform from
  // weaponSprite, which may have been filled in only just now.
  if (ShootingBehavior)
    ShootingBehavior->Init(this);
  else
    engine::Log::Error("WeaponBase '" + name() + "': no ShootingBehavior; the weapon never attacks");
  // These listeners are what fills m_TargetInRange; with no range trigger the weapon rests at its
  // idle angle and does not fire.
  if (OnTriggerEvent* range = OnRangeTrigger.get()) {
    range->AddTriggerEnterListener(this, &WeaponBase::OnRangeBodyEntered);
    range->AddTriggerExitListener(this, &WeaponBase::OnRangeBodyExited);
  }
  if (::HitBox* hitbox = Hitbox.get()) {
    hitbox->From = this;
    hitbox->OnKilledThins.Add(this, &WeaponBase::OnKilledSomething);
    hitbox->OnHitSomeThins.Add(this, &WeaponBase::OnHitboxHitSomething);
  }
}

void WeaponBase::OnDestroy() {
  // The units in range outlive this weapon by a moment: leave their death lists.
  for (const auto& unit : m_TargetInRange)
    if (unit) unit->RemoveUnitDead(this, &WeaponBase::OnTargetDied);
  m_TargetInRange.clear();
}

// Works without a card too, since the name falls back to a placeholder. The state is not final: a
// later WeaponEnable with a good card clears it.
void WeaponBase::DisableForBadData(const char* why) {
  const std::string card = WeaponStats ? WeaponStats->ItemName : std::string("(none)");
  engine::Log::Error("WeaponBase '" + name() + "': weapon card '" + card + "' " + why + "; this weapon is disabled");
  m_Disabled = true;
  CurrentStats.reset();
  DisableWeapon();
}

void WeaponBase::WeaponEnable(WeaponCard* card) {
  gameObject()->SetActive(true);
  // Cleared before the card is examined, because InitWeaponStats may set it again and the check
  // after that call relies on this order.
  m_Disabled = false;
  WeaponStats = card;
  if (!card) {
    DisableForBadData("is missing");
    return;
  }
  m_OriginalSprite = card->InGameSprite;
  if (!m_OriginalSprite)
    engine::Log::Warning("WeaponBase '" + name() + "': weapon card '" + card->ItemName +
                         "' has no InGameSprite; the weapon shows no picture");
  // Forgets the previous card's cooldown picture, which would otherwise show after this card's
  // shots.
  m_CooldownSprite = nullptr;
  if (card->Stats && !card->Stats->CustomOnCooldownSprite.empty())
    m_CooldownSprite = engine::Sprite::Load(card->Stats->CustomOnCooldownSprite);
  if (engine::SpriteRenderer* sprite = weaponSprite.get()) {
    sprite->SetSprite(m_OriginalSprite);
    const int level = card->Level();
    engine::Color outline = engine::Color::black();
    // Levels below 2 keep the black outline; level 2 asks for colour 1, level 3 for colour 2.
    // Without GameData the outline stays black as well.
    if (level >= 2)
      if (GameData* data = GameData::Instance()) outline = data->GetLevelTextColor(level - 1, 1.0f);
    sprite->material().SetColor("_lineColor", outline);
  }

  auto particle = WeaponService::WeaponParticle.find(card->ItemName);
  if (particle != WeaponService::WeaponParticle.end()) {
    const int index = particle->second;
    // The index is looked up by card name and may not fit this template's particle list, so it is
    // checked against the list's size before use.
    if (index >= 0 && index < static_cast<int>(WeaponMuzzleParticles.size()) &&
        WeaponMuzzleParticles[static_cast<std::size_t>(index)])
      WeaponMuzzleParticles[static_cast<std::size_t>(index)]->Play();
    else
      engine::Log::Warning("WeaponBase '" + name() + "': weapon card '" + card->ItemName +
                           "' asks for muzzle particle " + std::to_string(index) + " of " +
                           std::to_string(WeaponMuzzleParticles.size()) +
                           " in WeaponMuzzleParticles; no particle plays");
  } else {
    for (const auto& effect : WeaponMuzzleParticles)
      if (effect) effect->Stop();
  }

  DisableHitbox();
  InitWeaponStats(true);
  if (m_Disabled) return;
  SetMuzzlePos();
  FitBoxCollider();
}

void WeaponBase::DisableWeapon() { gameObject()->SetActive(false); }

// Recomputes CurrentStats from the card and passes them on to the hit box and the range trigger.
// With at_wave_begin false, the kill and shot counts and the running cooldown carry on, so a
// refresh during a wave does not reset them.
void WeaponBase::InitWeaponStats(bool at_wave_begin) {
  WeaponCard* card = WeaponStats;
  const ::WeaponStats* base = card ? card->Stats : nullptr;
  if (!base) {
    DisableForBadData("has no Stats");
    return;
  }
  // Ranged stats are recognised first; any other kind goes down the melee path.
  if (const auto* ranged = dynamic_cast<const RangedWeaponStats*>(base))
    CurrentStats = WeaponService::InitRangedStats(ranged, card->CardNumber, &card->CardTypes, &card->Effects, false);
  else
    CurrentStats = WeaponService::InitMeleeStats(dynamic_cast<const MeleeWeaponStats*>(base), card->CardNumber,
                                                 &card->CardTypes, &card->Effects, false);
  const ::WeaponStats& stats = *CurrentStats;

  if (::HitBox* hitbox = Hitbox.get()) {
    // Cleared first, so a card without such an effect does not keep the projectiles of an earlier
    // one.
    hitbox->ProjectilesOnHit = nullptr;
    // The last such effect wins.
    for (Effect* effect : card->Effects)
      if (auto* onHit = dynamic_cast<ProjectilesOnHitEffect*>(effect))
        SetProjectileOnHit(onHit->value, WeaponService::InitRangedStats(onHit->weaponStats, 0, nullptr, nullptr, false),
                           onHit->AutoTargetEnemy);
    hitbox->Effect_scale = stats.effectScale;
    hitbox->SetDamage(stats.damage, stats.accuracy, stats.critChance, stats.critDamage, stats.BurningData,
                      stats.IsHealing);
    hitbox->Effects = card->Effects;
  }
  if (at_wave_begin) {
    NumberEnmiesKilledThisWave = 0;
    ProjectilesShotThisWave = 0;
    // The first attack of a wave waits one plain cooldown, without the random variation Shoot
    // applies to later ones.
    CurrentCooldown = static_cast<float>(stats.coolDown);
  }
  // With maxRange 150 the trigger's radius is 350, while GetMaxRange allows attacks up to 200: the
  // weapon turns toward a unit before it can fire at it.
  if (engine::CircleCollider2D* range = RangeCollider.get())
    range->SetRadius(static_cast<float>(stats.maxRange + DETECTION_RANGE));
}

int WeaponBase::GetMaxRange() { return CurrentStats ? CurrentStats->maxRange + 50 : 0; }

// One picture pixel counts as 0.25 world units. A 200 by 80 picture with its pivot at (100, 40)
// gives ex 25, ey 10, vx 50, vy 20 and zero offsets; with the pivot at (0, 40), dx becomes 25.
// When the result is false, m is left untouched.
bool WeaponBase::Measures(SpriteMeasures& m) const {
  const engine::Sprite* sprite = m_OriginalSprite.get();
  if (!sprite) return false;
  const engine::Rect& rect = sprite->rect();
  const engine::Vector2 pivot = sprite->pivot();
  // The rectangle's centre measured, like the pivot, from its lower-left
  // corner: the picture's centre seen from its pivot.
  const float cx = rect.width * 0.5f, cy = rect.height * 0.5f;
  m.ex = rect.width * 0.25f * 0.5f;
  m.ey = rect.height * 0.25f * 0.5f;
  m.dx = (cx - pivot.x) * 0.25f;
  m.dy = (cy - pivot.y) * 0.25f;
  m.vx = rect.width * 0.25f;
  m.vy = rect.height * 0.25f;
  m.qx = cx - pivot.x;
  m.qy = cy - pivot.y;
  m.px = pivot.x;
  m.py = pivot.y;
  return true;
}

void WeaponBase::SetMuzzlePos() {
  SpriteMeasures m{};
  engine::Transform* muzzle = Muzzle.get();
  if (!muzzle || !WeaponStats || !Measures(m)) return;
  if (WeaponStats->AttackType == AttackType::SHOOT) {
    // The x is the picture's right edge, drawn back by a fifth of the half width. For ex 25, ey
    // 10, dx 0 and py 40, x = 25 + 0 - 5 = 20 and y = 10 - (10 - 5) = 5.
    muzzle->SetLocalPosition({m.ex + m.dx - 0.2f * m.ex, m.ey - (0.25f * m.py - 0.5f * m.ey), 0.0f});
    return;
  }
  // Other attack types place the muzzle only for a particle effect; with no entry for the card it
  // stays where it was.
  if (WeaponService::WeaponParticle.count(WeaponStats->ItemName) == 0) return;
  // An ex below 50 means a picture narrower than 400 pixels; its muzzle sits at the parent's
  // origin.
  if (m.ex < 50.0f)
    muzzle->SetLocalPosition({0.0f, 0.0f, 0.0f});
  else
    muzzle->SetLocalPosition({m.ex + m.dx - 0.3f * m.ex, m.ey - 0.25f * m.py, 0.0f});
}

// Subtracts the attach child's own offset: attaching at x 30 with the child at x 8 puts the weapon
// at x 22, so the child lands on 30 while the weapon is unrotated and unscaled.
void WeaponBase::AttachWeapon(engine::Vector3 attach_to, float attach_idle_angle) {
  const engine::Vector3 attach = Attach ? Attach->localPosition() : engine::Vector3{};
  transform()->SetLocalPosition({attach_to.x - attach.x, attach_to.y - attach.y, attach_to.z - attach.z});
  m_IdleAngle = attach_idle_angle;
}

void WeaponBase::OnUpdate() {
  if (m_Disabled || !CurrentStats) return;
  const bool right = ExtensionsStatic::IsFacingRight(LocalAngle());
  // Rotation alone would show the picture upside down when the weapon points left; flipping y
  // rights it.
  if (engine::SpriteRenderer* sprite = weaponSprite.get()) sprite->SetFlipY(!right);
  // Flipping the sprite does not move child transforms, so the muzzle is mirrored by hand. This
  // happens only when the side changes; done every frame, it would swap the sign back and forth.
  if (right != m_FacingRight && WeaponStats && WeaponStats->AttackType == AttackType::SHOOT)
    if (engine::Transform* muzzle = Muzzle.get()) {
      engine::Vector3 p = muzzle->localPosition();
      p.y = -p.y;
      muzzle->SetLocalPosition(p);
    }
  m_FacingRight = right;
  const WeaponHolder* holder = Holder();
  // For a holder facing left the idle angle is mirrored about the vertical: 30 becomes 150.
  // Without a holder it stays as given.
  m_CurrentIdleAngle = !holder || holder->HolderFacesRight() ? m_IdleAngle : 180.0f - m_IdleAngle;
}

void WeaponBase::OnFixedUpdate() {
  if (m_Disabled || !CurrentStats) return;
  // Counted at the start of the step, before its physics, so a count of 2 means at least one
  // physics pass has run since the hit box went on.
  ++m_FixedStepsSinceHitboxOn;
  if (m_HitboxOffPending && m_FixedStepsSinceHitboxOn >= 2) DisableHitbox();

  // A running attack keeps the target it began with; otherwise the nearest unit is chosen afresh.
  const float angle = m_IsShooting ? GetDirection() : GetDirectionAndCalculateTarget();
  m_Transform->SetLocalEulerZ(angle);
  // Sixty ticks make a second: a step of 0.02 s takes off 1.2, so a cooldown of 30 lasts about 25
  // steps. The clamp lands on exactly 0, the value ShouldShoot tests for.
  if (!m_IsShooting) CurrentCooldown = std::max(0.0f, CurrentCooldown - engine::Time::fixedDeltaTime() * 60.0f);
  // The normal picture returns 10 ticks, a sixth of a second, before the weapon is ready. The
  // comparison leaves the sprite alone unless the cooldown picture is showing.
  if (CurrentCooldown <= 10.0f && m_CooldownSprite)
    if (engine::SpriteRenderer* sprite = weaponSprite.get(); sprite && sprite->sprite() == m_CooldownSprite)
      sprite->SetSprite(m_OriginalSprite);
  // Comes last so that it judges by the angle, distance and cooldown of this same step.
  if (ShouldShoot()) Shoot();
}

// Degrees from -180 to 180, measured in the x-y plane; depth is ignored.
float WeaponBase::AngleTo(const Unit& unit) const {
  const engine::Vector3 from = m_Transform->position();
  const engine::Vector3 to = unit.transform()->position();
  return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
}

// A list holding nothing but destroyed units yields no target, and the weapon then falls back to
// its idle angle just as with an empty list.
float WeaponBase::GetDirectionAndCalculateTarget() {
  if (!m_TargetInRange.empty()) {
    m_CurrentTarget = GetNearsetMonster();
    if (Unit* target = m_CurrentTarget.get()) return AngleTo(*target);
  }
  return m_IsShooting ? LocalAngle() : m_CurrentIdleAngle;
}

// If the target dies or vanishes during an attack, the weapon holds its present angle instead of
// swinging to another unit.
float WeaponBase::GetDirection() {
  Unit* target = m_CurrentTarget.get();
  if (!target || target->IsDead) return LocalAngle();
  return AngleTo(*target);
}

// The pruning must come first, since the loop dereferences each entry unchecked. Walking from the
// back with a strict comparison lets the unit that entered last win a tie. With nothing left, it
// returns null and sets the distance cache to 0.
Unit* WeaponBase::GetNearsetMonster() {
  // Units gone with their cache scene leave the list here.
  std::erase_if(m_TargetInRange, [](const engine::Ref<Unit>& unit) { return !unit; });
  const engine::Vector3 from = m_Transform->position();
  Unit* best = nullptr;
  float bestDistance = 0.0f;
  for (auto it = m_TargetInRange.rbegin(); it != m_TargetInRange.rend(); ++it) {
    Unit* unit = it->get();
    const engine::Vector3 p = unit->transform()->position();
    const float distance = std::hypot(p.x - from.x, p.y - from.y);
    if (!best || distance < bestDistance) {
      best = unit;
      bestDistance = distance;
    }
  }
  m_DistanceCache = bestDistance;
  return best;
}

bool WeaponBase::ShouldShoot() {
  // Shoot sets a new cooldown, and that does not run down while m_IsShooting is set, so an attack
  // in progress also holds back the next one here.
  if (!CurrentStats || CurrentCooldown != 0.0f) return false;
  const WeaponHolder* holder = Holder();
  const bool idle = holder && holder->HolderIsIdle();
  // A moving holder needs the effect above 0 to attack; a weapon with no holder is treated as
  // moving.
  if (!idle && ExtensionsStatic::GetEffect<int>(RunData::Effects, "can_attack_while_moving") <= 0) return false;
  Unit* target = m_CurrentTarget.get();
  if (!target || target->IsDead) return false;
  // Only the nearest unit is measured: if it stands closer than minRange the weapon waits, even
  // when others farther out are in reach.
  return m_DistanceCache >= static_cast<float>(CurrentStats->minRange) &&
         m_DistanceCache <= static_cast<float>(GetMaxRange());
}

void WeaponBase::Shoot() {
  const ::WeaponStats& stats = *CurrentStats;
  const float spread = 1.0f - stats.accuracy;
  // The spread is in radians: an accuracy of 0.9 draws between -0.1 and 0.1, about 5.7 degrees
  // either way, and an accuracy of 1 leaves the aim unchanged.
  m_CurrentShootSpread = engine::Random::Range(-spread, spread);
  m_Transform->SetLocalEulerZ(LocalAngle() + m_CurrentShootSpread * kRadToDeg);
  // Read back after the spread was added, so the knockback follows the turned weapon. At angle 0
  // the vector is (-1, 0), opposite to the aim.
  const float a = LocalAngle() * kDegToRad;
  if (::HitBox* hitbox = Hitbox.get())
    hitbox->SetKnockBack({-std::cos(a), -std::sin(a)}, static_cast<float>(stats.knockback));
  if (WeaponShootingBehavior* behaviour = ShootingBehavior.get()) behaviour->Shoot(m_DistanceCache);

  const WeaponHolder* holder = Holder();
  const int n = holder ? holder->HolderWeaponCount() : 1;
  const int cd = stats.coolDown;
  // The variation grows with the number of weapons, up to a fifth of n * cd. Two weapons with a
  // cooldown of 40 get min(16, 10) = 10, so the next wait is drawn from 30 to 50; one weapon with
  // a cooldown of 20 gets min(4, 5) = 4, so 16 to 24.
  const float j = std::min(static_cast<float>(n * cd) * 0.2f, 5.0f * static_cast<float>(n));
  CurrentCooldown = engine::Random::Range(std::max(1.0f, static_cast<float>(cd) - j), static_cast<float>(cd) + j);
  if (m_CooldownSprite)
    if (engine::SpriteRenderer* sprite = weaponSprite.get()) sprite->SetSprite(m_CooldownSprite);
}

void WeaponBase::EnableHitbox() {
  // A strike still waiting to switch off has ended: its ignore list goes.
  if (m_HitboxOffPending)
    if (::HitBox* hitbox = Hitbox.get()) hitbox->IgnoredObjects.clear();
  m_HitboxOn = true;
  m_HitboxOffPending = false;
  // Restarts the count so that DisableHitbox measures from this strike and not from the one
  // before.
  m_FixedStepsSinceHitboxOn = 0;
  if (::HitBox* hitbox = Hitbox.get()) hitbox->EnableCollider();
}

void WeaponBase::DisableHitbox() {
  // Triggers meet only in physics steps: a strike shorter than one keeps its
  // hit box until one has run (inside a fixed step, this step's physics is
  // still to come).
  const int needed = engine::Time::inFixedTimeStep() ? 2 : 1;
  // Inside a fixed step the count already includes the step under way, hence the higher need. A
  // strike switched on and off between two steps stays pending through the first step and goes off
  // at the start of the second, when OnFixedUpdate calls here again.
  if (m_HitboxOn && m_FixedStepsSinceHitboxOn < needed) {
    m_HitboxOffPending = true;
    return;
  }
  m_HitboxOn = false;
  m_HitboxOffPending = false;
  if (::HitBox* hitbox = Hitbox.get()) {
    // Units hit by this strike may be hit again by the next.
    hitbox->IgnoredObjects.clear();
    hitbox->DisableCollider();
  }
}

// Replaces any earlier setting; without a hit box the request is dropped.
void WeaponBase::SetProjectileOnHit(int nb, std::shared_ptr<RangedWeaponStats> weapon_stats, bool auto_target_enemy) {
  if (::HitBox* hitbox = Hitbox.get())
    hitbox->ProjectilesOnHit = std::make_shared<ProjectilesOnHit>(nb, std::move(weapon_stats), auto_target_enemy);
}

Unit* WeaponBase::UnitOf(engine::Collider2D& collider) const {
  Unit* unit = collider.gameObject()->GetComponentInParent<Unit>(true);
  if (!unit) return nullptr;
  // The player's own body is a unit too, and never a target.
  for (const engine::Transform* t = transform(); t; t = t->parent())
    if (t == unit->transform()) return nullptr;
  return unit;
}

// Each entry is paired with a death subscription, which is taken back on exit or in OnDestroy.
void WeaponBase::OnRangeBodyEntered(engine::Collider2D& collider) {
  Unit* unit = UnitOf(collider);
  if (!unit) return;
  m_TargetInRange.emplace_back(unit);
  unit->AddUnitDead(this, &WeaponBase::OnTargetDied);
}

void WeaponBase::OnRangeBodyExited(engine::Collider2D& collider) {
  Unit* unit = UnitOf(collider);
  if (!unit) return;
  auto found = std::find(m_TargetInRange.begin(), m_TargetInRange.end(), unit);
  if (found != m_TargetInRange.end()) m_TargetInRange.erase(found);
  // With the target gone, ShouldShoot refuses and GetDirection holds the angle, so a running
  // attack does not follow the unit out of range.
  if (m_CurrentTarget == unit) m_CurrentTarget = nullptr;
  unit->RemoveUnitDead(this, &WeaponBase::OnTargetDied);
}

// A dead unit has to leave the list at once: it could otherwise remain the nearest one, and
// ShouldShoot, which refuses dead targets, would hold fire against the living.
void WeaponBase::OnTargetDied(Unit* unit) {
  auto found = std::find(m_TargetInRange.begin(), m_TargetInRange.end(), unit);
  if (found != m_TargetInRange.end()) m_TargetInRange.erase(found);
  if (m_CurrentTarget == unit) m_CurrentTarget = nullptr;
}

void WeaponBase::OnKilledSomething(Unit*) {
  // InitWeaponStats resets this count at wave start, so kills short of a full set do not carry
  // over.
  ++NumberEnmiesKilledThisWave;
  if (!WeaponStats) return;
  const int k = NumberEnmiesKilledThisWave;
  for (Effect* effect : WeaponStats->Effects) {
    auto* gain = dynamic_cast<GainStatEveryKilledEnemiesEffect*>(effect);
    if (!gain) continue;
    const int v = gain->value;
    // A value of 5 pays out on kills 5, 10 and 15, and -1 on every kill; 0 never pays, and ruling
    // it out first avoids a division by zero.
    if (v == -1 || (v != 0 && k % v == 0)) RunData::AddState(gain->Stat, gain->StatNumber);
  }
}

void WeaponBase::OnHitboxHitSomething(Unit* unit) {
  if (!unit || !CurrentStats) return;
  RunData::ManageLifeSteal(*CurrentStats);
  ::HitBox* hitbox = Hitbox.get();
  if (!hitbox || !WeaponStats) return;
  // The unit stays listed until DisableHitbox or the next EnableHitbox empties the list.
  hitbox->IgnoredObjects.emplace_back(unit);
  const std::vector<Effect*>& effects = WeaponStats->Effects;
  for (auto it = effects.rbegin(); it != effects.rend(); ++it) {
    auto* exploding = dynamic_cast<ExplodingEffect*>(*it);
    // Each exploding effect makes its own draw, so one hit can set off several explosions; a
    // Chance of 0.25 succeeds about one time in four.
    if (!exploding || !(engine::Random::value() < exploding->Chance)) continue;
    const engine::Vector3 p = unit->transform()->position();
    // The struck unit has already taken the hit itself, so it is handed to the explosion as
    // ignored.
    const std::vector<engine::Ref<Unit>> ignored{engine::Ref<Unit>(unit)};
    WeaponService::Explode(*exploding, {p.x, p.y}, hitbox->Damage, hitbox->accuracy, hitbox->Crit_chance,
                           hitbox->Crit_damage, hitbox->Burning_data, hitbox->is_healing, &ignored);
  }
}

// Muzzle and Attach are not among the registered fields; Awake finds them by child name instead.
void RegisterWeaponBaseTypes() {
  ARENA_REGISTER_TYPE(WeaponBase, ARENA_FIELD(weaponSprite), ARENA_FIELD(RangeCollider), ARENA_FIELD(OnRangeTrigger),
                      ARENA_FIELD(Hitbox), ARENA_FIELD(ShootingBehavior), ARENA_FIELD(BoxCollider),
                      ARENA_METHOD(EnableHitbox), ARENA_METHOD(DisableHitbox));
}
