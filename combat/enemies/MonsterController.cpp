/*
 * Runs an enemy through repeated lives: Awake finds the parts on its object, Init resets them for
 * a new life, the physics step drives contact and attack, and Die ends the life once. Skeleton
 * events come back through OnAnimationEvent, which hands the shot cues to the attack behaviour and
 * finishes the death. Init has to follow Awake because it works on the parts looked up there; a
 * part that was not found is skipped. IsDead stops the physics step, the walk and idle switching
 * and a second Die, so nothing there disturbs a death in progress.
 */
#include "combat/enemies/MonsterController.h"

#include <algorithm>
#include <string>

#include "combat/enemies/SkeletonChecks.h"
#include "combat/units/AttackBehavior.h"
#include "combat/units/HitBox.h"
#include "combat/units/MovementBehavior.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "run_model/content/GameData.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/EffectDictionary.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {

// Constant keys: the lookups take strings, and literals would build one per hit.
const std::string kGiantCritDamage = "giant_crit_damage";
const std::string kRemoveSpeed = "remove_speed";
const std::string kHintRange = "_hint_range";

using SkeletonChecks::ReportOnce;

}  // namespace

void MonsterController::Awake() {
  Unit::Awake();
  engine::GameObject* go = gameObject();
  const std::string& who = name();
  // The movement source gets its Init here, when the enemy is made, while the attack gets its own
  // in each MonsterController::Init. The hit box, attack and skeleton are not looked up yet at
  // this point.
  if (MovementBehavior* movement = m_CurrentMoveMentBehavior.get())
    movement->Init(this);
  else
    ReportOnce(who + "/movement", "MonsterController '" + who + "': no movement behaviour; it stands");
  IdlePlaybackSpeed = engine::Random::Range(1.0f, 2.0f);
  m_HitBox = go->GetComponentInChildren<HitBox>();
  m_CurrentAttackBehavior = go->GetComponentInChildren<AttackBehavior>();
  m_ArmatureComponent = go->GetComponentInChildren<engine::ArmatureComponent>();
  engine::ArmatureComponent* armature = m_ArmatureComponent.get();
  if (armature) {
    m_BodyMesh = armature->gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    m_AtlasTexture = armature->atlasTexture();
  }
  if (HitBox* hit = m_HitBox.get())
    hit->From = this;
  else
    ReportOnce(who + "/hitbox", "MonsterController '" + who + "': no contact HitBox; it deals no contact damage");
  m_DiesByAnimation = SkeletonChecks::CanDieByAnimation(armature, "MonsterController", who);
  if (armature) {
    // A plain pointer keeps the listener small enough to be copied without
    // an allocation at each event; OnDestroy takes it away again.
    auto listener = [this](const engine::ArmatureEvent& event) {
      // Drops an event once the enemy counts as destroyed, even if the listener is still
      // registered.
      if (!destroyed()) OnAnimationEvent(event);
    };
    m_ListenerTokens[0] = armature->AddEventListener(engine::ArmatureEvent::kComplete, listener);
    m_ListenerTokens[1] = armature->AddEventListener(engine::ArmatureEvent::kFrameEvent, listener);
  }
}

void MonsterController::OnDestroy() {
  if (engine::ArmatureComponent* armature = m_ArmatureComponent.get())
    for (int token : m_ListenerTokens) armature->RemoveEventListener(token);
  Unit::OnDestroy();
}

void MonsterController::Start() {
  Unit::Start();
  OnFirstActivation();
}

void MonsterController::OnFirstActivation() {
  // Stops a second subscription, which would apply the -200 of OnHitSomething twice for one hit.
  if (m_FirstActivationDone) return;
  m_FirstActivationDone = true;
  if (HitBox* hit = m_HitBox.get()) hit->OnHitSomeThins.Add(this, &MonsterController::OnHitSomething);
}

engine::ArmatureComponent* MonsterController::Armature() const { return m_ArmatureComponent.get(); }
engine::MeshRenderer* MonsterController::BodyMesh() const { return m_BodyMesh.get(); }
HitBox* MonsterController::ContactHitBox() const { return m_HitBox.get(); }
AttackBehavior* MonsterController::CurrentAttackBehavior() const { return m_CurrentAttackBehavior.get(); }
void MonsterController::SetAttackBehavior(AttackBehavior* attack) { m_CurrentAttackBehavior = attack; }

engine::ArmatureAnimation* MonsterController::AnimationPlayer() const {
  engine::ArmatureComponent* armature = m_ArmatureComponent.get();
  return armature ? &armature->animation() : nullptr;
}

// Sets the state even without a skeleton. UpdateAnimation starts "Walk" only from Idle, so passing
// through here after a shot lets a moving enemy walk again.
void MonsterController::PlayIdle() {
  m_MoveState = MoveState::Idle;
  if (engine::ArmatureAnimation* player = AnimationPlayer()) {
    player->SetTimeScale(IdlePlaybackSpeed);
    player->Play("Idle");
  }
}

void MonsterController::Init() {
  Unit::Init();
  PlayIdle();
  IsBoosted = false;
  // Must come before the contact damage is set: the hit box holds its own copy of
  // CurrentStats.damage. UpdateStats copies it again for the same reason.
  InitCurrentStats();
  if (HitBox* hit = m_HitBox.get()) hit->Damage = CurrentStats.damage;
  GameData* data = GameData::Instance();
  // Takes off an outline that SetBoosted put on in the last life.
  SwitchToGameDataMaterial("FlashMaterial", data ? data->FlashMaterial : nullptr);
  // Undoes a DisableCollider left over from Die or from a strong knock-back.
  if (HitBox* hit = m_HitBox.get()) hit->EnableCollider();
  if (AttackBehavior* attack = m_CurrentAttackBehavior.get()) attack->Init(this);
}

void MonsterController::OnUpdate() { Unit::OnUpdate(); }

void MonsterController::OnFixUpdate() {
  Unit::OnFixUpdate();
  // Without this return a dead enemy whose knock-back has faded would get its collider back from
  // the check below, after Die switched it off.
  if (IsDead) return;
  // An enemy thrown back harder than it walks cannot hurt by touch.
  if (HitBox* hit = m_HitBox.get()) {
    // Squared lengths order the same as the lengths.
    const float k = GetKnockBackValue().sqrMagnitude();
    // A knock-back of (3, 4) gives 25 and a walk of (0, 4) gives 16, so touch is off; it comes
    // back once the knock-back is no stronger than the walk. The collider is called only when its
    // state has to change.
    const float m = GetMoveInput().sqrMagnitude();
    const bool disabled = hit->ColliderIsDisabled();
    if (k > m && !disabled)
      hit->DisableCollider();
    else if (k <= m && disabled)
      hit->EnableCollider();
  }
  if (AttackBehavior* attack = m_CurrentAttackBehavior.get()) attack->OnFixUpdate();
}

void MonsterController::UpdateAnimation(engine::Vector2 movement) {
  engine::ArmatureAnimation* player = AnimationPlayer();
  // "Shoot" is left to run until its complete event calls PlayIdle. With
  // mirro_sprite_with_movement off, the walk and idle switching stops as well, not just the
  // mirroring.
  if (IsDead || !player || player->lastAnimationName() == "Shoot" || !mirro_sprite_with_movement) return;
  if (movement.x != 0.0f || movement.y != 0.0f) {
    if (m_MoveState == MoveState::Idle) {
      player->SetTimeScale(2.0f);
      player->Play("Walk");
      m_MoveState = MoveState::Move;
    }
    engine::Transform* body = m_ArmatureComponent->transform();
    const engine::Vector3 scale = body->localScale();
    // Purely vertical movement keeps the last facing. Both x and y of the scale are overwritten,
    // so only z survives from the old scale.
    if (movement.x > 0.0f)
      body->SetLocalScale({1.0f, 1.0f, scale.z});
    else if (movement.x < 0.0f)
      body->SetLocalScale({-1.0f, 1.0f, scale.z});
  } else if (m_MoveState == MoveState::Move) {
    // Reached only on the change from walking to standing; calling it each frame would restart
    // "Idle" over and over.
    PlayIdle();
  }
}

void MonsterController::Flash(float deltaTime) {
  // A negative time means no flash is running. If FLASHTIME were 0.1 with frames of 0.04, the time
  // would go 0.06, 0.02, -0.02: the tint goes on in the first call, off in the third, and later
  // calls leave here.
  if (m_FlashTime < 0.0f) return;
  engine::MeshRenderer* mesh = m_BodyMesh.get();
  // Exactly the value the damage chain has just set: a new hit.
  if (m_FlashTime == FLASHTIME && mesh) mesh->material().SetFloat(kHintRange, 1.0f);
  m_FlashTime -= deltaTime;
  if (m_FlashTime < 0.0f && mesh) mesh->material().SetFloat(kHintRange, 0.0f);
}

void MonsterController::OnAnimationEvent(const engine::ArmatureEvent& event) {
  if (event.type == engine::ArmatureEvent::kComplete) {
    // Only complete events are dropped for the dead. Frame events must still pass, because
    // "DeathAniamtionFinished" arrives as one while the enemy is dying.
    if (IsDead) return;
    // Here "Shoot" names the finished animation, further down the frame event that fires. Idle
    // starts before the attack is told, so an animation the attack starts in AnimationFinished is
    // not overwritten.
    if (event.name == "Shoot") PlayIdle();
    if (AttackBehavior* attack = m_CurrentAttackBehavior.get()) attack->AnimationFinished(event.name);
    return;
  }
  AttackBehavior* attack = m_CurrentAttackBehavior.get();
  if (event.name == "StartShoot") {
    if (attack) attack->StartShoot();
  } else if (event.name == "Shoot") {
    if (attack) attack->Shoot();
  } else if (event.name == "DeathAniamtionFinished") {
    DeathAniamtionFinished();
  } else if (event.name == "DeactivateBurningSpread") {
    DeactivateBurningSpread();
  }
}

void MonsterController::OnHurt() {
  Unit::OnHurt();
  auto pair = ExtensionsStatic::GetEffect<EffectPair>(RunData::Effects, kRemoveSpeed);
  if (!pair) return;
  // Whole percents in whole numbers: 20 % of 300 is 60, where single floats
  // would cut 59.99998 to 59.
  const long long perHit = (*pair)[0];
  const long long most = (*pair)[1];
  const long long maxSpeed = MaxStats.speed;
  // The pair holds the percent of top speed lost per hurt and the percent at which losses stop.
  // With 10, 30 and a top speed of 300, speed goes 270, 240, 210 and stays, as 70 * 300 equals 210
  // * 100. The test comes before the cut, so the last cut may pass the limit: with 25 instead of
  // 30 the speed still drops from 240 to 210, below 225.
  if (perHit >= 1 && (100 - most) * maxSpeed < static_cast<long long>(CurrentStats.speed) * 100)
    CurrentStats.speed -= static_cast<int>(perHit * maxSpeed / 100);
}

void MonsterController::Die(engine::Vector2 knockback_vector, bool isClearUp) {
  // The wave's clean-up and the enemy cap also kill enemies already dying:
  // their loot and death animation must not run twice.
  if (IsDead) return;
  Unit::Die(knockback_vector, isClearUp);
  m_UnitDeadList.InvokeFromLast(this);
  // A skeleton that cannot tell the end of its death (or does not run)
  // ends it at once, so the enemy still goes back to its pool.
  engine::ArmatureComponent* armature = m_ArmatureComponent.get();
  engine::ArmatureAnimation* player =
      m_DiesByAnimation && armature && armature->isActiveAndEnabled() ? &armature->animation() : nullptr;
  if (player) {
    // Walking leaves the time scale at 2 and idling at its own draw, so it is reset before the
    // death plays.
    player->SetTimeScale(1.0f);
    player->Play("Die");
  }
  if (HitBox* hit = m_HitBox.get()) hit->DisableCollider();
  // Comes last, so the dead-list listeners have run and the collider is off before the enemy can
  // go back to its pool.
  if (!player) DeathAniamtionFinished();
}

void MonsterController::UpdateStats(float hp_coef, float damage_coef, float speed_coef) {
  Unit::UpdateStats(hp_coef, damage_coef, speed_coef);
  if (HitBox* hit = m_HitBox.get()) hit->Damage = CurrentStats.damage;
}

int MonsterController::GetDamageValue(int damagevalue, bool armor_applied, bool is_crit) {
  if (is_crit) {
    const int g = ExtensionsStatic::GetEffect<int>(RunData::Effects, kGiantCritDamage);
    if (g >= 1) {
      // The bonus is a share of the current health, so it shrinks as the enemy weakens. With g 5,
      // health 510 and an endless factor of 10, the share 25.5 is divided by 2 and cut to 12, and
      // a hit of 40 goes on to Unit as 52. Factors up to 5 leave the divisor at 1.
      const float share = static_cast<float>(g) * 0.01f * static_cast<float>(CurrentStats.health);
      const float divisor = std::max(1.0f, RunData::GetEndlessFactor(-1) * 0.2f);
      damagevalue += static_cast<int>(share / divisor);
    }
  }
  return Unit::GetDamageValue(damagevalue, armor_applied, is_crit);
}

// Leaves out the endless divisor that GetDamageValue applies.
float MonsterController::GetGiantFactor() const {
  return static_cast<float>(ExtensionsStatic::GetEffect<int>(RunData::Effects, kGiantCritDamage)) * 0.01f;
}

void MonsterController::OnHitSomething(Unit*) { AddDecayingSpeed(-200.0f); }

void MonsterController::OnAttackBehaviorWantedToSpawnAnEnemy(UnitStats* unit, engine::Vector2 at_position) {
  EventHelper::DispatchWantedSpawnAnEnemy(unit, at_position);
}

void MonsterController::SetBoosted() {
  IsBoosted = true;
  if (CanSwitchToOutLineShader) {
    GameData* data = GameData::Instance();
    SwitchToGameDataMaterial("OutLineMaterial", data ? data->OutLineMaterial : nullptr);
  }
}

void MonsterController::SwitchToGameDataMaterial(const char* field, const std::shared_ptr<engine::Material>& material) {
  // An enemy without a body mesh has nothing to draw, so a missing material is not reported for
  // it. SwitchMaterial ignores null, which is why the call below needs no condition.
  if (!material && m_BodyMesh)
    ReportOnce(name() + "/" + field, "MonsterController '" + name() + "': " + GameData::Path() + ": " + field +
                                         " did not load; the body keeps its material");
  SwitchMaterial(material);
}

void MonsterController::SwitchMaterial(const std::shared_ptr<engine::Material>& material) {
  engine::MeshRenderer* mesh = m_BodyMesh.get();
  // A material that did not load keeps the one the body has.
  if (!mesh || !material) return;
  // Flash after flash refreshes the copy, which also wipes values the last life set on it. Flash
  // after outline has a different source and goes through SetMaterial.
  if (m_MaterialSource == material && mesh->hasMaterialInstance()) {
    // Every placement switches to the flash material again: refresh this
    // body's own copy from it instead of making a new copy each life.
    mesh->material() = *material;
  } else {
    mesh->SetMaterial(material);
    m_MaterialSource = material;
  }
  // Has to follow both branches, since each replaces the material that carried the atlas.
  mesh->material().SetMainTexture(m_AtlasTexture);
}

// StartShoot and Shoot are also registered by name in DescribeMonster; they reach the attack just
// as the skeleton's frame events do.
void MonsterController::StartShoot() {
  if (AttackBehavior* attack = m_CurrentAttackBehavior.get()) attack->StartShoot();
}

void MonsterController::Shoot() {
  if (AttackBehavior* attack = m_CurrentAttackBehavior.get()) attack->Shoot();
}

void RegisterMonsterControllerTypes() { ARENA_REGISTER_TYPE(MonsterController, MonsterController::DescribeMonster(b)); }
