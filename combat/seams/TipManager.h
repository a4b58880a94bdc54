#pragma once

#include "combat/units/HitType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class Unit;

// STAND-IN for the floating combat text: counts the units' damage events it
// hears instead of showing floating numbers.
class TipManager : public engine::Component {
 public:
  static TipManager* Instance();
  static void ClearInstance();

  void OnUnitTookDamage(Unit* unit, int value, engine::Vector3 knockback_direction, float knockback_amount,
                        bool is_crit, float effect_scale, HitType hitType);

  int TookDamageHeard = 0;
  int LastValue = 0;
};
