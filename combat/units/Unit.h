#pragma once

#include <memory>
#include <optional>

#include "combat/units/Entity.h"
#include "combat/units/HitType.h"
#include "combat/units/UnitDeadList.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "run_model/effects/BurningData.h"
#include "run_model/events/GameEvent.h"
#include "run_model/stats/LiveStats.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine
class BurningParticles;
class EntitySpawnerManager;
class HitBox;
class HurtBox;
class MovementBehavior;

// An entity with hit points: current and maximum stats, movement along its
// movement source, knockback, damage, burning and death. The player, every
// enemy kind and the neutral trees derive from it.
class Unit : public Entity {
 public:
  using TookDamageEvent = GameEvent<Unit*, int, engine::Vector3, float, bool, float, HitType>;
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr float MIN_DEATH_KNOCKBACK_AMOUNT = 15.0f;
  static constexpr float FLASHTIME = 0.1f;

  bool mirro_sprite_with_movement = true;
  bool always_play_hurt_sound = false;

  // (current health, max health) after every damage resolution.
  GameEvent<float, float> OnHealthUpdate;
  // (unit, damage, knockback direction, knockback amount, critical, effect scale, hit type).
  TookDamageEvent OnTookDamage;

  // The current burn; none while not burning.
  std::optional<::BurningData> BurningData;
  // The spawner that placed the unit (for the player, the match's spawner),
  // set by whoever places it.
  engine::Ref<EntitySpawnerManager> EntitySpawnerRef;
  LiveStats CurrentStats;  // CurrentStats.health is the unit's hit points
  LiveStats MaxStats;
  bool CanMove = true;
  // A charge keeps CurrentMovement and does not ask the movement source.
  bool MoveLocked = false;
  bool CanDropLoot = true;
  int BonusSpeed = 0;
  float IdlePlaybackSpeed = 1.0f;
  // This frame's movement; only its direction counts.
  engine::Vector2 CurrentMovement;

  void Awake() override;
  void Init() override;
  void OnUpdate() override;
  void DeactivateBurningSpread() override;
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;

  virtual void UpdateStats(float hp_coef, float damage_coef, float speed_coef);
  virtual void UpdateAnimation(engine::Vector2 movement) { (void)movement; }
  // The damage taken, never more than the health left before the hit.
  virtual int TakeDamage(int value, HitBox* hitbox, bool dodgeable, bool armor_applied, Clip custom_sound,
                         float base_effect_scale, bool bypass_invincibility);
  virtual int GetDamageValue(int damagevalue, bool armor_applied, bool is_crit);
  virtual void Flash(float deltaTime) { (void)deltaTime; }
  // A hit box's collider entered this unit's hurt box.
  virtual void OnHurtBoxAreaEntered(HitBox* hit);

  void InitCurrentStats();
  void ResetStats(float dmg_coef, float speed_coef, float armor_coef);
  engine::Vector3 GetMovement();
  // The player or a class derived from it.
  bool IsPlayer() const { return IsPlayerUnit(); }
  engine::Vector2 GetMoveInput() const;
  engine::Vector2 GetKnockBackValue() const;
  void AddDecayingSpeed(float value);

  template <class T, class Method>
  void AddUnitDead(T* target, Method method) {
    m_UnitDeadList.Add(target, method);
  }
  UnitDeadList::Token AddUnitDead(UnitDeadList::Handler handler) { return m_UnitDeadList.Add(std::move(handler)); }
  // Takes out the first equal entry.
  template <class T, class Method>
  void RemoveUnitDead(T* target, Method method) {
    m_UnitDeadList.Remove(target, method);
  }
  void RemoveUnitDead(UnitDeadList::Token token) { m_UnitDeadList.Remove(token); }

  // Burning.
  void ApplyBurning(const ::BurningData& burning_data);
  engine::Task BurningTimer();
  void OnBurningTimerTimeout();

  engine::Rigidbody2D* Rigidbody() const;
  engine::Collider2D* BodyCollider() const;
  HurtBox* GetHurtBox() const;
  BurningParticles* GetBurningParticles() const;
  MovementBehavior* MovementSource() const;
  float BurningTimerRate() const { return m_BurningTimerRate; }
  int SpeedRandValue() const { return m_SpeedRandValue; }
  engine::Vector2 KnockbackVector() const { return m_KnockbackVector; }
  float DecayingBonusSpeed() const { return m_DecayingBonusSpeed; }
  float FlashTime() const { return m_FlashTime; }

  // By-name methods and template fields of Unit, for the registration of
  // each derived class (the registry keeps no base classes).
  template <class B>
  static void DescribeUnit(B& b) {
    b.Method("DeathAniamtionFinished", &Entity::DeathAniamtionFinished);
    b.Method("DeactivateBurningSpread", &Entity::DeactivateBurningSpread);
    b.Method("BurningTimer", &Unit::BurningTimer);
    b.Field("mirro_sprite_with_movement", &Unit::mirro_sprite_with_movement);
    b.Field("always_play_hurt_sound", &Unit::always_play_hurt_sound);
  }

 protected:
  // The player overrides it; picks the player's hurt sounds.
  virtual bool IsPlayerUnit() const { return false; }

  int m_SpeedRandValue = 0;
  int m_HitProtection = 0;  // hits still to be absorbed; nothing loads it yet
  engine::Vector2 m_KnockbackVector;
  float m_DecayingBonusSpeed = 0.0f;
  float m_BurningTimerRate = 0.5f;
  float m_FlashTime = 0.0f;
  engine::Ref<MovementBehavior> m_CurrentMoveMentBehavior;
  engine::Ref<BurningParticles> m_BurningParticles;
  engine::Ref<HurtBox> m_HurtBox;
  engine::Ref<engine::Collider2D> m_BodyCollider;
  float m_BurningTimer = 0.5f;  // seconds of one burn tick's wait
  // Called from the last entry to the first by the enemies', trees' and
  // player's Die; Unit::Die itself does not.
  UnitDeadList m_UnitDeadList;
  engine::Ref<engine::Rigidbody2D> m_Rigidbody;
};
