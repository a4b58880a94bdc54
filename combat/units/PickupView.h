#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "run_model/base/PickupType.h"

// What the player's two areas need of a pickup lying in the arena. The
// pickups themselves sit above the player, so the player reaches them only
// through this view.
class PickupView : public engine::Component {
 public:
  virtual ::PickupType Kind() const = 0;
  // The pickup flies to `target` from now on.
  virtual void AttractTo(engine::Transform* target) = 0;
  virtual engine::Transform* Attractor() const = 0;
  // Collects the pickup; nothing once it has been collected.
  virtual void Pickup() = 0;
};
