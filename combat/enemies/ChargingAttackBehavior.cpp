/*
 * Makes an enemy dash at the player. OnFixUpdate counts a cooldown down and, with the player in
 * range, plays the "Shoot" animation. StartShoot picks the direction and halts the enemy, Shoot
 * sends it off with its movement locked, and a delayed Unlock ends the dash. StartShoot has to
 * come before Shoot, which uses the direction stored there.
 */
#include "combat/enemies/ChargingAttackBehavior.h"

#include <algorithm>

#include "combat/enemies/MonsterController.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/task/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFields.h"
#include "run_model/stats/ExtensionsStatic.h"

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

bool ReadTemplateField(const nlohmann::json& j, TargetType& out) {
  // The order must match the enum's values: PLAYER is 0 and RAND_POINT_AROUND_PLAYER is 1.
  static const char* const names[] = {"PLAYER", "RAND_POINT_AROUND_PLAYER"};
  return engine::ReadEnumField(j, out, names);
}

float ChargingAttackBehavior::GetCD() const {
  // The floor of 1 matters when the spread exceeds the cooldown: 60 with spread 10 gives 50 to 70,
  // but 5 with spread 10 gives 1 to 15.
  return engine::Random::Range(std::max(1.0f, CoolDown - static_cast<float>(MaxCdRandomization)),
                               CoolDown + static_cast<float>(MaxCdRandomization));
}

void ChargingAttackBehavior::Init(MonsterController* unit) {
  if (!m_FirstActivationDone) {
    m_FirstActivationDone = true;
    m_WaitSeconds = ChargeDuration;
  }
  // A pooled enemy's unlock from its last life must not touch a new one.
  engine::DelayedCalls::Cancel(this);
  AttackBehavior::Init(unit);
  // Each life starts on a cooldown, so an enemy does not charge the moment it appears.
  m_CurrentCD = GetCD();
}

void ChargingAttackBehavior::OnFixUpdate() {
  // Turns seconds into ticks: a step of 0.02 s takes off 1.2.
  m_CurrentCD = std::max(0.0f, m_CurrentCD - engine::Time::fixedDeltaTime() * 60.0f);
  if (m_CurrentCD > 0.0f) return;
  MonsterController* parent = m_Parent.get();
  engine::Transform* player = m_LocalPlayerRef.get();
  if (!parent || !player) return;
  const float distance = engine::Vector2::Distance(Flat(transform()->position()), Flat(player->position()));
  // Out of range: tried again at the next step.
  if (!ExtensionsStatic::IsBetween(distance, MinRange, MaxRange, true)) return;
  if (engine::ArmatureAnimation* anim = parent->AnimationPlayer()) {
    anim->SetTimeScale(AttackAnimSpeed);
    anim->Play("Shoot");
  }
  // The cooldown also covers the charge itself.
  m_CurrentCD = GetCD() + ChargeDuration * 60.0f;
}

void ChargingAttackBehavior::StartShoot() {
  MonsterController* parent = m_Parent.get();
  engine::Transform* player = m_LocalPlayerRef.get();
  if (!parent || !player) return;
  engine::Vector2 target = Flat(player->position());
  if (TargetType == ::TargetType::RAND_POINT_AROUND_PLAYER) {
    // With MaxRange 300 the point lies from 60 behind to 150 ahead of the player in x, and up to
    // 150 either way in y.
    const float range = static_cast<float>(MaxRange);
    // The x offset runs from -0.2, not -0.5: charges lean ahead of the player.
    const float dx = engine::Random::Range(-0.2f * range, 0.5f * range);
    const float dy = engine::Random::Range(-0.5f * range, 0.5f * range);
    target += {dx, dy};
  }
  // Fixed here, so a player who moves before Shoot can sidestep the dash. It is the whole offset
  // to the target, not a unit vector.
  m_ChargeDirection = target - Flat(parent->transform()->position());
  parent->CanMove = false;
}

void ChargingAttackBehavior::Shoot() {
  MonsterController* parent = m_Parent.get();
  if (!parent) return;
  parent->CanMove = true;
  // The lock, the bonus speed and the direction form one dash; Unlock clears the lock and the
  // bonus.
  parent->MoveLocked = true;
  parent->BonusSpeed = static_cast<int>(ChargeSpeed);
  parent->CurrentMovement = m_ChargeDirection;
  // A delayed call rather than a coroutine: no frame is allocated per dash.
  engine::DelayedCalls::Cancel(this);
  // Unlock is named by a string, so renaming the method means changing it here too. A second Shoot
  // replaces the pending call, and the dash then lasts its full time from that shot.
  engine::DelayedCalls::Add(this, "Unlock", m_WaitSeconds);
}

void ChargingAttackBehavior::Unlock() {
  if (MonsterController* parent = m_Parent.get()) {
    parent->MoveLocked = false;
    parent->BonusSpeed = 0;
    // Sets the idle speed outright, which discards both AttackAnimSpeed and the doubling done in
    // AnimationFinished.
    if (engine::ArmatureAnimation* anim = parent->AnimationPlayer()) anim->SetTimeScale(parent->IdlePlaybackSpeed);
  }
}

void ChargingAttackBehavior::AnimationFinished(std::string anim_name) {
  if (anim_name != "Shoot") return;
  // The idle after a charge plays at double speed until the unlock.
  if (MonsterController* parent = m_Parent.get())
    if (engine::ArmatureAnimation* anim = parent->AnimationPlayer()) anim->SetTimeScale(anim->timeScale() * 2.0f);
}

void RegisterChargingAttackBehaviorTypes() {
  ARENA_REGISTER_TYPE(ChargingAttackBehavior, ARENA_FIELD(CoolDown), ARENA_FIELD(MaxCdRandomization),
                      ARENA_FIELD(MinRange), ARENA_FIELD(MaxRange), ARENA_FIELD(AttackAnimSpeed),
                      ARENA_FIELD(ChargeDuration), ARENA_FIELD(ChargeSpeed), ARENA_FIELD(TargetType),
                      ARENA_METHOD(Unlock));
}
