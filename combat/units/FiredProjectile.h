#pragma once

#include <vector>

#include "engine/core/Ref.h"

class Projectile;
class Unit;

// A unit fires extra projectiles from itself (its hit box's payload) but sits
// below the projectiles: the projectile side installs how a projectile just
// handed out is told which units to spare. Unset, the projectile spares none.
struct FiredProjectile {
  static inline void (*SetIgnoredObjects)(Projectile* projectile, std::vector<engine::Ref<Unit>> ignored) = nullptr;
};
