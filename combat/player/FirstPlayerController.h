#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/units/Unit.h"
#include "combat/weapons/WeaponHolder.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/task/Task.h"

namespace engine {
class Animator;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class AppearanceData;
class ExplodingEffect;
class OnTriggerEvent;
class PickupView;
class PlayerReferences;
class RangedWeaponStats;
class WeaponBase;
class WeaponCard;
class WeaponStats;

// The one unit the user steers. It moves along the joystick at its speed,
// takes its stats from the run's final stats, softens hits by its armour
// factor and is briefly invincible after them, heals from regeneration, life
// steal and healing effects, runs the item-driven timed effects, attracts and
// collects pickups through two trigger areas, carries the run's weapons and
// appearance pieces, and dies or first offers a rebirth. Its root
// (`PlayerReferences`) steps it; nothing else does.
class FirstPlayerController : public Unit, public WeaponHolder {
 public:
  enum class MoveState { Idle = 0, Move = 1 };

  static constexpr float MIN_IFRAMES = 0.2f;
  static constexpr float MAX_IFRAMES = 0.4f;
  static constexpr int BASE_RADIUS = 150;

  // True while the player faces right; the weapons and the level-up text read
  // it. It refers to CurrentPlayer's flag, which the floating text reads.
  static bool& FaceRight;

  // Templates (inactive objects) of the weapons: a shooting card gets a copy
  // of the ranged one, every other card a copy of the melee one.
  engine::Ref<WeaponBase> MeleeWeapon;
  engine::Ref<WeaponBase> RangedWeapon;
  // Where weapon objects are made; the child "WeaponContainer" unless set.
  engine::Ref<engine::Transform> WeaponContainer;
  engine::Ref<OnTriggerEvent> ItemAttractArea;
  engine::Ref<OnTriggerEvent> ItemPickupArea;
  engine::Ref<::PlayerReferences> PlayerReferences;
  engine::Ref<engine::ParticleSystem> RunSmoke;
  std::vector<Clip> HpRegenSounds;
  std::vector<Clip> StepSounds;
  std::vector<Clip> AlienSounds;
  // Template (an inactive object) of one appearance piece's renderer.
  engine::Ref<engine::SpriteRenderer> AppeareanceTemplate;
  // The weapon objects now carried, in the order of the run's weapon list.
  std::vector<engine::Ref<WeaponBase>> CurrentWeapons;
  MoveState CurrentMoveState = MoveState::Idle;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Wave start.
  void Init() override;
  void OnUpdate() override;
  void OnFixUpdate() override;
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;
  void UpdateAnimation(engine::Vector2 movement) override;
  int TakeDamage(int value, HitBox* hitbox, bool dodgeable, bool armor_applied, Clip custom_sound,
                 float base_effect_scale, bool bypass_invincibility) override;
  int GetDamageValue(int damagevalue, bool armor_applied, bool is_crit) override;
  void Flash(float deltaTime) override;

  void UpdatePlayerStats();
  void OnHealingEffect(int value, bool from_torture);
  int Heal(int value, bool is_from_torture);
  float GetHealDB() const;
  void CheckHpRegen();
  void OnLifeStealEffect(int value);
  void AddWeapon(WeaponCard* card);
  void ApplyItemEffect();
  void ClearAppeareance();
  void UpdatePlayerSkin(const AppearanceData& piece);
  void UpdateHealthUI(float currentValue, float maxValue);
  void SwitchForward(bool right);
  void ResetWeaponCD();
  void OnItemAttractAreaEntered(engine::Collider2D& other);
  void OnItemAttractAreaExited(engine::Collider2D& other);
  void OnItemPickupAreaEntered(engine::Collider2D& other);
  void Rebirth();
  void CleanUp();
  void PlayStepSound();
  void EnableHurtBox();

  // What its weapons read.
  bool HolderIsIdle() const override { return CurrentMoveState == MoveState::Idle; }
  bool HolderFacesRight() const override { return FaceRight; }
  int HolderWeaponCount() const override { return static_cast<int>(CurrentWeapons.size()); }

  // Seconds of invincibility after a hit of `damage`.
  float GetIframes(int damage) const;

  // Timed sequences, started and stopped by these names.
  engine::Task OnHealthRegenTimerTimeout();
  engine::Task OnLoseHealthTimerTimeout();
  engine::Task OnAlienEyesTimeout();
  engine::Task OnInvincibilityTimerTimeout();
  engine::Task LifeStealTimer();

  // Read-outs for the HUD, the weapons and tests.
  bool IsInvincible() const { return m_IsInvincible; }
  bool HealthIsRegening() const { return m_HealthIsRegening; }
  bool CleaningUp() const { return m_CleaningUp; }
  bool LifeStealLockOpen() const { return m_LifeStealTimerIsStop; }
  float HealthRegenTime() const { return m_HealthRegenTime; }
  int HpRegenVal() const { return m_HpRegenVal; }
  float InvincibilityWait() const { return m_InvincibilityWait; }
  bool NotMovingBonusesApplied() const { return m_NotMovingBonusesApplied; }
  engine::SpriteRenderer* Body() const;
  engine::Animator* GetAnimator() const;
  // The held-back consumables still alive.
  std::vector<PickupView*> ConsumablesInRange() const;
  const WeaponStats* ExplodeOnHitStats() const { return m_ExplodeOnHitStats.get(); }
  engine::SpriteRenderer* AppeareanceSlot(const std::string& slot) const;

 protected:
  bool IsPlayerUnit() const override { return true; }

 private:
  void SetHintRange(float value);
  void SetPickRange();
  void InitExplodingStats();
  void CompleteDeath();
  void PlayRandom(const std::vector<Clip>& clips, float volume_mod, float pitch_rand);

  engine::Ref<engine::SpriteRenderer> m_Body;
  engine::Ref<engine::Animator> m_Animator;
  std::map<std::string, engine::Ref<engine::SpriteRenderer>> m_AppeareanceSprites;
  // Weak: the pickups go with their wave's cache scene.
  std::vector<engine::Ref<PickupView>> m_ConsumablesInRange;
  std::shared_ptr<ExplodingEffect> m_ExplodeOnHitEffect;
  std::shared_ptr<WeaponStats> m_ExplodeOnHitStats;
  // The stats of the last alien-eyes volley, kept while its projectiles may read them.
  std::shared_ptr<RangedWeaponStats> m_AlienEyesStats;
  float m_HealthRegenTime = 5.0f;
  int m_HpRegenVal = 1;
  bool m_IsInvincible = false;
  bool m_HealthIsRegening = false;
  bool m_CleaningUp = false;
  bool m_LifeStealTimerIsStop = true;
  bool m_NotMovingBonusesApplied = false;
  float m_InvincibilityWait = MIN_IFRAMES;
  float m_LifeStealWait = 0.1f;
  float m_LoseHealthWait = 1.0f;
  float m_AlienEyesWait = 0.0f;  // made on first use
};
