/*
 * Appends the seconds between volleys after the four projectile arguments, as a fifth.
 */
#include "run_model/combat_effects/AlienEyesEffect.h"

std::vector<std::string> AlienEyesEffect::GetArgs() {
  std::vector<std::string> args = ProjectileEffect::GetArgs();
  args.push_back(std::to_string(ALIEN_EYES_CD));
  return args;
}
