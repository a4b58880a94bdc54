#pragma once

#include "combat/HitType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class Unit;

// SEAM: stand-in for the visual-effect pools, until they land. It counts the
// damage events it hears instead of playing hit particles.
class EffectPoolManager : public engine::Component {
 public:
  int TookDamageHeard = 0;
  int LastValue = 0;

  // The pools of the loaded scenes, found on first use and kept while alive.
  static EffectPoolManager* Instance();

  void OnUnitTookDamage(Unit* unit, int value, engine::Vector3 knockback_direction, float knockback_amount,
                        bool is_crit, float effect_scale, HitType hitType);
};
