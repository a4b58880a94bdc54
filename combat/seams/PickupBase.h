#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "run_model/base/PickupType.h"

// STAND-IN for a pickup lying in the arena: its kind, what attracts it and a
// count of its collections.
class PickupBase : public engine::Component {
 public:
  ::PickupType PickupType = ::PickupType::Food;
  // When set, the pickup flies to it.
  engine::Ref<engine::Transform> AttractedBy;

  void Pickup() { ++pickupCalls; }

  int pickupCalls = 0;
};
