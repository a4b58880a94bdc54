#pragma once

#include <nlohmann/json_fwd.hpp>

#include "combat/units/AttackBehavior.h"
#include "engine/math/Vector2.h"

enum class TargetType : int { PLAYER = 0, RAND_POINT_AROUND_PLAYER = 1 };
// By name or by number.
bool ReadTemplateField(const nlohmann::json& j, TargetType& out);

// A dash at the player: stands still from "StartShoot", runs locked in a
// straight line from "Shoot" for ChargeDuration seconds, then unlocks.
class ChargingAttackBehavior : public AttackBehavior {
 public:
  float CoolDown = 60.0f;  // ticks of 1/60 s
  int MaxCdRandomization = 10;
  int MinRange = 0;
  int MaxRange = 300;
  float AttackAnimSpeed = 1.0f;
  float ChargeDuration = 1.0f;  // seconds
  float ChargeSpeed = 500.0f;
  ::TargetType TargetType = ::TargetType::PLAYER;

  void Init(MonsterController* unit) override;
  void OnFixUpdate() override;
  void StartShoot() override;
  void Shoot() override;
  void AnimationFinished(std::string anim_name) override;

  // A random cooldown in [max(1, CoolDown - r), CoolDown + r] ticks.
  float GetCD() const;
  // The end of a dash: the enemy walks its own way again.
  void Unlock();
  float CurrentCD() const { return m_CurrentCD; }
  engine::Vector2 ChargeDirection() const { return m_ChargeDirection; }

 private:
  float m_CurrentCD = 0.0f;
  engine::Vector2 m_ChargeDirection;
  // Taken from ChargeDuration once, at the first activation.
  float m_WaitSeconds = 0.0f;
  bool m_FirstActivationDone = false;
};
