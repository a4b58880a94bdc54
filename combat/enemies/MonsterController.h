#pragma once

#include <memory>
#include <string>

#include "combat/enemies/MoveState.h"
#include "combat/units/Unit.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class ArmatureAnimation;
class ArmatureComponent;
class Material;
class MeshRenderer;
class Texture;
struct ArmatureEvent;
}  // namespace engine
class AttackBehavior;
class HitBox;
class UnitStats;

// Base of every enemy and boss: a unit drawn by a skeleton, with a contact hit
// box on its body, one attack stepped in the physics step, one movement
// source asked each frame, a hit flash, walk and idle switching with
// left-right mirroring, and the outline of a boost.
class MonsterController : public Unit {
 public:
  // A buffing enemy may boost this one.
  bool CanBeBoosted = true;
  // A boost also switches the body to the outline material.
  bool CanSwitchToOutLineShader = true;
  // Set by a boost, cleared by Init.
  bool IsBoosted = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Init() override;
  void OnUpdate() override;
  void OnFixUpdate() override;
  void OnHurt() override;
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;
  void UpdateStats(float hp_coef, float damage_coef, float speed_coef) override;
  void UpdateAnimation(engine::Vector2 movement) override;
  // Adds the giant critical damage of the run to critical hits.
  int GetDamageValue(int damagevalue, bool armor_applied, bool is_crit) override;
  void Flash(float deltaTime) override;

  // First activation: the contact hit box's hits slow this enemy down.
  virtual void OnFirstActivation();
  virtual void OnHitSomething(Unit* hit);
  virtual void OnAttackBehaviorWantedToSpawnAnEnemy(UnitStats* unit, engine::Vector2 at_position);

  void SetBoosted();
  bool TheEnemyCanBeBoosted() const { return CanBeBoosted && !IsBoosted; }
  // The body renderer draws with `material`, textured with the skeleton's atlas.
  void SwitchMaterial(const std::shared_ptr<engine::Material>& material);
  void StartShoot();
  void Shoot();
  // The run's "giant_crit_damage" x 0.01.
  float GetGiantFactor() const;

  // The skeleton's animation player, or null without an armature.
  engine::ArmatureAnimation* AnimationPlayer() const;
  engine::ArmatureComponent* Armature() const;
  engine::MeshRenderer* BodyMesh() const;
  HitBox* ContactHitBox() const;
  AttackBehavior* CurrentAttackBehavior() const;
  // Bosses change the attack in use per phase.
  void SetAttackBehavior(AttackBehavior* attack);
  MoveState CurrentMoveState() const { return m_MoveState; }
  // False when the template's skeleton cannot end a death by its animation:
  // such an enemy's death ends at once.
  bool DiesByAnimation() const { return m_DiesByAnimation; }

  // By-name methods and template fields of MonsterController, for the
  // registration of the enemy kinds.
  template <class B>
  static void DescribeMonster(B& b) {
    Unit::DescribeUnit(b);
    b.Field("CanBeBoosted", &MonsterController::CanBeBoosted);
    b.Field("CanSwitchToOutLineShader", &MonsterController::CanSwitchToOutLineShader);
    b.Method("StartShoot", &MonsterController::StartShoot);
    b.Method("Shoot", &MonsterController::Shoot);
    b.Method("SetBoosted", &MonsterController::SetBoosted);
  }

 protected:
  // The skeleton's "complete" and "frameEvent" events.
  virtual void OnAnimationEvent(const engine::ArmatureEvent& event);
  void PlayIdle();
  // Logs (once per template and field) a GameData material that did not load.
  void SwitchToGameDataMaterial(const char* field, const std::shared_ptr<engine::Material>& material);

  engine::Ref<AttackBehavior> m_CurrentAttackBehavior;
  engine::Ref<engine::ArmatureComponent> m_ArmatureComponent;
  engine::Ref<HitBox> m_HitBox;
  engine::Ref<engine::MeshRenderer> m_BodyMesh;
  std::shared_ptr<engine::Texture> m_AtlasTexture;
  // The shared material the body's own copy was last made from.
  std::shared_ptr<engine::Material> m_MaterialSource;
  MoveState m_MoveState = MoveState::Idle;
  bool m_DiesByAnimation = false;
  bool m_FirstActivationDone = false;
  int m_ListenerTokens[2] = {0, 0};
};
