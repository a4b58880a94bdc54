#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Unit;

// STAND-IN for a projectile in flight, until projectiles land. It only
// keeps the units its hit box must not hurt.
class Projectile : public engine::Component {
 public:
  void SetIgnoredObjects(std::vector<engine::Ref<Unit>> ignored) { IgnoredObjects = std::move(ignored); }

  std::vector<engine::Ref<Unit>> IgnoredObjects;
};
