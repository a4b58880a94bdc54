#pragma once

#include "combat/units/Unit.h"

// STAND-IN for the enemy controller until the enemies land: a unit whose
// death animation is over at once, so the spawner takes it back into its
// pool as soon as it dies. It neither attacks nor flashes.
class MonsterController : public Unit {
 public:
  void Init() override;
  void Die(engine::Vector2 knockback_vector, bool isClearUp) override;
};
