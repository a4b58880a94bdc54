#pragma once

// Attack timing of a weapon, worked out from attack speed and recoil.
class ShootingData {
 public:
  virtual ~ShootingData() = default;

  float AttackSpeed = 0.0f;
  float AttackDuration = 0.0f;
};
