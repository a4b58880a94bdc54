#pragma once

#include "combat/units/MovementBehavior.h"

// The player's movement source: the joystick's direction, length 1, or
// (0, 0) when the stick is (all but) centred.
class PlayerInput : public MovementBehavior {
 public:
  void Init(MonsterController* parent) override { (void)parent; }
  engine::Vector2 GetMovement() override;
};
