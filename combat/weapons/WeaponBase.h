#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine
class HitBox;
class OnTriggerEvent;
class RangedWeaponStats;
class Unit;
class WeaponCard;
class WeaponHolder;
class WeaponShootingBehavior;
class WeaponStats;

// One weapon the player carries, made from the player's melee or ranged
// template for one weapon card at each wave start. It keeps the units inside
// its range trigger, turns toward the nearest, and attacks through its
// shooting behaviour when its cooldown has run out and the target is in
// reach. Its own hit box is the melee strike's damage source; the hits and
// kills it reports feed life steal, on-hit explosions and per-kill gains.
class WeaponBase : public engine::Component {
 public:
  // The extra radius of the range trigger beyond maxRange.
  static constexpr int DETECTION_RANGE = 200;

  // Template parts; the children "Sprite", "Sprite/Muzzle" and "Attach"
  // serve for the ones a template leaves unset, and the particle effects on
  // the muzzle's children, in order, for the muzzle particles.
  engine::Ref<engine::SpriteRenderer> weaponSprite;
  engine::Ref<engine::Transform> Muzzle;
  engine::Ref<engine::CircleCollider2D> RangeCollider;
  engine::Ref<OnTriggerEvent> OnRangeTrigger;
  engine::Ref<::HitBox> Hitbox;
  engine::Ref<WeaponShootingBehavior> ShootingBehavior;
  engine::Ref<engine::BoxCollider2D> BoxCollider;
  engine::Ref<engine::Transform> Attach;
  std::vector<engine::Ref<engine::ParticleSystem>> WeaponMuzzleParticles;

  // The card this weapon was enabled for.
  WeaponCard* WeaponStats = nullptr;
  // This wave's effective stats; null while the weapon is disabled.
  std::shared_ptr<::WeaponStats> CurrentStats;
  int NumberEnmiesKilledThisWave = 0;
  // Projectiles this weapon asked the delivery for in this wave.
  int ProjectilesShotThisWave = 0;
  // Ticks of 1/60 s until the next attack is allowed.
  float CurrentCooldown = 0.0f;

  void Awake() override;
  void OnDestroy() override;

  virtual void WeaponEnable(WeaponCard* card);
  virtual void DisableWeapon();
  virtual void InitWeaponStats(bool at_wave_begin);
  virtual int GetMaxRange();
  virtual void Shoot();

  // The player's per-frame and physics-step calls.
  virtual void OnUpdate();
  virtual void OnFixedUpdate();

  // Places the weapon so that its attach point lands on `attach_to`.
  void AttachWeapon(engine::Vector3 attach_to, float attach_idle_angle);
  void EnableHitbox();
  void DisableHitbox();
  void SetProjectileOnHit(int nb, std::shared_ptr<RangedWeaponStats> weapon_stats, bool auto_target_enemy);

  void OnRangeBodyEntered(engine::Collider2D& collider);
  void OnRangeBodyExited(engine::Collider2D& collider);
  void OnTargetDied(Unit* unit);
  void OnKilledSomething(Unit* unit);
  void OnHitboxHitSomething(Unit* unit);

  bool ShouldShoot();

  // Read-outs for the behaviours, the headless report and tests.
  // The unit carrying this weapon (the player), and what it tells the weapon.
  Unit* Player() const;
  WeaponHolder* Holder() const;
  bool IsShooting() const { return m_IsShooting; }
  void SetShooting(bool shooting) { m_IsShooting = shooting; }
  Unit* CurrentTarget() const;
  std::vector<Unit*> TargetsInRange() const;
  float DistanceCache() const { return m_DistanceCache; }
  float IdleAngle() const { return m_IdleAngle; }
  float CurrentIdleAngle() const { return m_CurrentIdleAngle; }
  float CurrentShootSpread() const { return m_CurrentShootSpread; }
  // The weapon's local angle about the view axis, degrees in [0, 360).
  float LocalAngle() const;
  // True when this weapon was disabled for bad card data.
  bool Disabled() const { return m_Disabled; }

 protected:
  // The weapon fits its box collider to the picture its own way.
  virtual void FitBoxCollider() {}
  void SetMuzzlePos();
  // Sprite measures in world units: half the drawn size (e), the rect centre
  // from the pivot (d), the drawn size (v), the rect centre from the pivot in
  // pixels (q) and the pivot in pixels (p); false without a picture.
  struct SpriteMeasures {
    float ex, ey, dx, dy, vx, vy, qx, qy, px, py;
  };
  bool Measures(SpriteMeasures& m) const;
  // Disables the weapon for bad data, naming the card.
  void DisableForBadData(const char* why);

  engine::Ref<Unit> m_Player;
  std::shared_ptr<engine::Sprite> m_OriginalSprite;
  std::shared_ptr<engine::Sprite> m_CooldownSprite;
  // Weak: the units go with their wave's cache scene.
  std::vector<engine::Ref<Unit>> m_TargetInRange;
  engine::Ref<engine::Transform> m_Transform;
  engine::Ref<Unit> m_CurrentTarget;
  float m_IdleAngle = 0.0f;
  float m_CurrentIdleAngle = 0.0f;
  float m_CurrentShootSpread = 0.0f;
  float m_DistanceCache = 0.0f;
  bool m_IsShooting = false;
  bool m_Disabled = false;
  bool m_FacingRight = true;

 private:
  float GetDirectionAndCalculateTarget();
  float GetDirection();
  Unit* GetNearsetMonster();
  float AngleTo(const Unit& unit) const;
  Unit* UnitOf(engine::Collider2D& collider) const;

  // Physics steps seen since the hit box went on, and a disable waiting for
  // the first of them: triggers meet only in physics steps.
  int m_FixedStepsSinceHitboxOn = 0;
  bool m_HitboxOn = false;
  bool m_HitboxOffPending = false;
};
