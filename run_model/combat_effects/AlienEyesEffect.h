#pragma once

#include "run_model/combat_effects/ProjectileEffect.h"

// Projectiles the player fires on its own every few seconds.
class AlienEyesEffect : public ProjectileEffect {
 public:
  static constexpr int ALIEN_EYES_CD = 3;  // seconds between volleys

  std::vector<std::string> GetArgs() override;
};
