#pragma once

#include "combat/HitType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class Unit;

// SEAM: stand-in for the floating combat text, until it lands. It counts the
// damage events it hears instead of showing floating numbers.
class TipManager : public engine::Component {
 public:
  int TookDamageHeard = 0;
  int LastValue = 0;

  // The floating text of the loaded scenes, found on first use and kept while alive.
  static TipManager* Instance();

  void OnUnitTookDamage(Unit* unit, int value, engine::Vector3 knockback_direction, float knockback_amount,
                        bool is_crit, float effect_scale, HitType hitType);
};
