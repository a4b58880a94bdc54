#pragma once

#include "combat/units/MovementBehavior.h"
#include "engine/math/Vector3.h"

// Trails the player at a fixed offset drawn once, when the enemy is made:
// anywhere in a square of half-side m_Actual around the player, or exactly
// m_Actual away when AllowWithin is off.
class FollowRandPosAroundPlayerMovementBehavior : public MovementBehavior {
 public:
  int RangeAroundPlayer = 200;
  int RangeRandomization = 0;
  bool AllowWithin = true;

  void Init(MonsterController* parent) override;
  engine::Vector2 GetMovement() override;

  int Actual() const { return m_Actual; }
  engine::Vector3 DistanceFormPlayer() const { return m_DistanceFormPlayer; }

 private:
  int m_Actual = 0;
  engine::Vector3 m_DistanceFormPlayer;
};
