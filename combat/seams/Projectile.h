#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HitBox;
class Unit;

// STAND-IN for a projectile in flight, until projectiles land. It only
// keeps the units its hit box must not hurt, and finds its hit box (on its
// object or a child) for the weapon that fired it.
class Projectile : public engine::Component {
 public:
  ::HitBox* HitBox() const;
  void SetIgnoredObjects(std::vector<engine::Ref<Unit>> ignored) { IgnoredObjects = std::move(ignored); }

  std::vector<engine::Ref<Unit>> IgnoredObjects;
};
